#include "pointing/time_base_warnings.h"

namespace velmora {

void tellTimeBaseOnce(PointingContext& ctx, const std::string& file, const char* kind,
                      const char* text) {
    // The kind and the name in one key: a byte that no path holds keeps them apart.
    const std::string key = std::string(kind) + '\0' + file;
    if (!ctx.pointing.toldTimeBase.insert(key).second) return;
    ctx.user.message(text, kTimeBaseTitle, MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace velmora
