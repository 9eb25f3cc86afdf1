// Peak memory of the program with a video open in the real video window and stepped through from
// its first image to its last with "Image suivante", each image shown in the window (off screen).
//
//   video_memory VIDEO
//
// Prints the number of images stepped and the peak resident memory; scripts/video-memory runs it
// on a 2-minute 720p video and checks the limit.

#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "session/pointing_events.h"
#include "ui/main_window.h"
#include "ui/video_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Utilisation : video_memory VIDEO\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    velmora::ui::MainWindow window(velmora::iniLocationIn(settings.path().toStdString()));
    window.load();
    window.show();
    window.openFile(argv[1]);
    auto* video = window.findChild<velmora::ui::VideoWindow*>("traiteavi");
    velmora::VideoModule& module = window.controller().video();
    if (video == nullptr || !module.media.isOpen()) {
        std::fprintf(stderr, "video_memory: %s cannot be opened\n", argv[1]);
        return 2;
    }
    const long frames = module.media.frameCount();
    for (long k = 1; k < frames; ++k) {
        video->run([](velmora::SessionContext& c) { velmora::videoStep(c, true); });
        if (module.media.position() != k) {
            std::fprintf(stderr, "video_memory: image %ld not reached\n", k);
            return 2;
        }
        if (k % 25 == 0) QApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("images stepped: %ld\npeak memory: %.1f MB\n", frames,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
