/*
 * Encodes a buffer of 32-bit pixels as PNG bytes in memory, reading each pixel's bits 16 to 23, 8
 * to 15 and 0 to 7 as red, green and blue and dropping the top byte. After the signature it writes
 * the header, the pixel density, a single IDAT chunk and the end chunk. Rows are filtered with
 * "up" and fed to one zlib stream row by row; drain pulls the compressed bytes out. Deflater owns
 * that stream for the whole encode.
 */
#include "exchange/png_encoder.h"

#include <zlib.h>

#include <new>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Most significant byte first: 13 gives the bytes 0, 0, 0, 13.
void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// A chunk: its length, its type, its data and the CRC of type and data.
void putChunk(std::string& out, const char* type, const std::string& data) {
    // The length counts only the data; the CRC covers the type and data just appended, from offset
    // `start`.
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + start);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), checked,
                                                       static_cast<uInt>(4 + data.size()))));
}

// Compresses everything waiting in `stream` onto the end of `out`.
void drain(z_stream& stream, std::string& out, int flush) {
    unsigned char block[1 << 14];
    for (;;) {
        stream.next_out = block;
        stream.avail_out = sizeof block;
        const int r = deflate(&stream, flush);
        out.append(reinterpret_cast<const char*>(block), sizeof block - stream.avail_out);
        // Z_STREAM_END comes only after Z_FINISH; Z_BUF_ERROR means no progress was possible and
        // is not treated as a failure.
        if (r == Z_STREAM_END) return;
        if (r != Z_OK && r != Z_BUF_ERROR) throw std::bad_alloc();
        // Room left in the block means deflate took all the input, so with Z_NO_FLUSH the caller
        // may reuse its input buffer; Z_FINISH loops until the stream ends.
        if (stream.avail_out != 0 && flush != Z_FINISH) return;
    }
}

// deflateEnd runs even when drain throws; copying is deleted so the stream is ended once.
struct Deflater {
    z_stream stream{};
    Deflater() {
        if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

}  // namespace

// `pixels` must hold width × height values row after row; dotsPerMetre is written for both axes.
std::string encodePng(const std::uint32_t* pixels, int width, int height, int dotsPerMetre) {
    std::string out("\x89PNG\r\n\x1a\n", 8);

    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a sample, colour without alpha, deflate, adaptive filtering, not interlaced.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    putChunk(out, "IHDR", header);

    std::string density;
    putBigEndian(density, static_cast<std::uint32_t>(dotsPerMetre));
    putBigEndian(density, static_cast<std::uint32_t>(dotsPerMetre));
    density.push_back('\x01');  // the unit is the metre
    putChunk(out, "pHYs", density);

    // One filter-type byte, then 3 bytes a pixel: a width of 100 gives 301.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    // The row above the first one is zeros, so the first row's bytes go out unchanged.
    std::vector<unsigned char> above(rowBytes, 0);
    std::vector<unsigned char> rgb(rowBytes, 0);
    std::vector<unsigned char> filtered(rowBytes, 0);
    filtered[0] = 2;  // "up": each byte less the byte above it
    std::string compressed;
    Deflater deflater;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[1 + 3 * static_cast<std::size_t>(x)];
            p[0] = static_cast<unsigned char>(row[x] >> 16);
            p[1] = static_cast<unsigned char>(row[x] >> 8);
            p[2] = static_cast<unsigned char>(row[x]);
        }
        for (std::size_t i = 1; i < rowBytes; ++i) {
            // This wraps modulo 256: 10 − 20 gives 246.
            filtered[i] = static_cast<unsigned char>(rgb[i] - above[i]);
        }
        // The current row becomes the next row's "above"; the old buffer is overwritten from byte
        // 1 on the next pass.
        std::swap(above, rgb);
        deflater.stream.next_in = filtered.data();
        deflater.stream.avail_in = static_cast<uInt>(rowBytes);
        // `filtered` is reused for each row, so drain must consume all of it before the next row
        // overwrites it.
        drain(deflater.stream, compressed, Z_NO_FLUSH);
    }
    drain(deflater.stream, compressed, Z_FINISH);
    // The whole compressed stream goes into this one chunk.
    putChunk(out, "IDAT", compressed);
    putChunk(out, "IEND", std::string());
    return out;
}

}  // namespace velmora
