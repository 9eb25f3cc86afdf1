/*
 * Lists the images of a picture series and decodes them on demand. imageCount probes the numbered
 * files, and picture decodes image k's file, falling back to the chosen file through seriesFile.
 * The decoded picture stays in m_read, so the pixel pointer returned stays valid only until the
 * next call.
 */
#include "pointing/picture_series_images.h"

#include "core/measure_table.h"

namespace velmora {

std::string seriesFile(PictureFiles& files, const ImageState& state, long fileNumber) {
    const std::string numbered = pictureFileName(state.name, fileNumber);
    return files.exists(numbered) ? numbered : state.chosenName;
}

long PictureSeriesImages::imageCount() const {
    // With no chosen file there are no images.
    if (m_state.chosenName.empty()) return 0;
    // Images beyond the table could never be pointed.
    const long most = MeasureTable::kRows;
    const long first = m_state.name.number;
    // On a single picture, or when the first numbered file is missing, every row of the table is
    // pointed on the chosen picture.
    if (m_state.singlePicture || !m_files->exists(pictureFileName(m_state.name, first))) {
        return most;
    }
    long count = 1;
    while (count < most && m_files->exists(pictureFileName(m_state.name, first + count))) ++count;
    return count;
}

SourcePicture PictureSeriesImages::picture(long k) {
    // Released first, so a refused or failed read leaves no stale picture behind.
    m_read.reset();
    if (k < 0 || k >= imageCount()) return {};
    m_read = m_files->decode(seriesFile(*m_files, m_state, m_state.name.number + k));
    if (!m_read) return {};
    return {m_read->width, m_read->height, m_read->pixels.data()};
}

}  // namespace velmora
