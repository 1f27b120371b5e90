/*
 * Turns rasters into PNG or JPEG bytes and back. Rasters hold premultiplied colours, PNG straight
 * ones and JPEG no alpha, so `changeTranslucent` converts pixels on the way with one of three
 * small formulas. `decodePicture` picks the decoder by the leading bytes, and both decoders check
 * the size after the header, before they allocate pixels. The JPEG classes keep their state in
 * members, so that a jump out of libjpeg leaves the clean-up to their destructors.
 */
#include "graphics/codecs.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include <jpeglib.h>
#include <png.h>

// Needs jpeglib.h first.
#include <jerror.h>

namespace pawkeep {
namespace {

// Both libraries are asked for the byte order B, G, R, A, which matches 0xAARRGGBB in a word only
// when the lowest byte comes first.
static_assert(std::endian::native == std::endian::little,
              "a pixel's bytes are taken as B, G, R, A");

constexpr std::uint32_t kOpaque = 255;
constexpr int kBytesPerPixel = 4;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

bool acceptableSize(std::size_t width, std::size_t height) {
    return width * height <= kMaxDecodedPixels;
}

/// Replaces each colour channel of the pixels that aren't opaque by `change(channel, alpha)`.
template <typename Change>
void changeTranslucent(std::span<std::uint32_t> pixels, Change change) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24U;
        // At full alpha all three formulas would give the channel back unchanged.
        if (alpha == kOpaque) {
            continue;
        }
        std::uint32_t changed = alpha << 24U;
        for (const unsigned shift : {0U, 8U, 16U}) {
            // The cap is for `unpremultiplied`, which passes 255 when a channel exceeds its alpha.
            changed |= std::min(change((pixel >> shift) & 0xFFU, alpha), kOpaque) << shift;
        }
        pixel = changed;
    }
}

// Adding half the divisor rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + kOpaque / 2) / kOpaque;
}

// Not an exact way back: the 200 that was stored as 100 at alpha 128 returns as 199. At alpha 0 no
// colour is left to recover.
std::uint32_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return alpha == 0 ? 0 : (channel * kOpaque + alpha / 2) / alpha;
}

// The channel is already weighted by alpha, so only the white that shines through is added: 100 at
// alpha 128 gives 227, and a clear pixel gives 255.
std::uint32_t onWhite(std::uint32_t channel, std::uint32_t alpha) {
    return channel + kOpaque - alpha;
}

std::span<std::uint32_t> pixelsOf(Raster& raster) {
    return {raster.row(0), raster.bytes() / kBytesPerPixel};
}

std::optional<Raster> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    if (!acceptableSize(image.width, image.height)) {
        // The read is still open here, whereas `png_image_finish_read` frees the state itself.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_BGRA;
    // Has 16-bit files without colour information read as sRGB, not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, raster.row(0), 0, nullptr) == 0) {
        return std::nullopt;
    }
    changeTranslucent(pixelsOf(raster), premultiplied);
    return raster;
}

/// Turns libjpeg's errors, which end the process by default, into a jump to `escape`. The jump runs
/// no destructors, so the function that sets it must own nothing.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf escape;

    JpegErrors() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) {
            std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1);
        };
        // Missing data is only a warning to libjpeg, which fills the rest with grey.
        emit_message = [](j_common_ptr codec, int) {
            if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER) {
                codec->err->error_exit(codec);
            }
        };
    }
};

// The zeroed `codec_` lets the destructor run even when `decode` stopped before anything was
// created.
class JpegDecoder {
public:
    ~JpegDecoder() { jpeg_destroy_decompress(&codec_); }

    bool decode(std::string_view bytes, Raster& raster) {
        codec_.err = &errors_;
        // Has to precede the first libjpeg call that can fail. An error lands here with 1, and the
        // destructor then frees what libjpeg holds.
        if (setjmp(errors_.escape) != 0) {
            return false;
        }
        jpeg_create_decompress(&codec_);
        jpeg_mem_src(&codec_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&codec_, TRUE);
        if (!acceptableSize(codec_.image_width, codec_.image_height)) {
            return false;
        }
        // Reading the header sets a default, so this must come after it and before the start. The
        // alpha byte comes out as 255, so nothing needs premultiplying.
        codec_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&codec_);
        raster = {static_cast<int>(codec_.output_width), static_cast<int>(codec_.output_height)};
        for (int y = 0; y < raster.height(); ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(raster.row(y));
            jpeg_read_scanlines(&codec_, &row, 1);
        }
        jpeg_finish_decompress(&codec_);
        return true;
    }

private:
    JpegErrors errors_;
    jpeg_decompress_struct codec_{};
};

class JpegEncoder {
public:
    ~JpegEncoder() {
        jpeg_destroy_compress(&codec_);
        std::free(output_);
    }

    std::string encode(const Raster& raster, int quality) {
        codec_.err = &errors_;
        if (setjmp(errors_.escape) != 0) {
            return {};
        }
        jpeg_create_compress(&codec_);
        jpeg_mem_dest(&codec_, &output_, &outputSize_);
        codec_.image_width = raster.width();
        codec_.image_height = raster.height();
        codec_.input_components = kBytesPerPixel;
        codec_.in_color_space = JCS_EXT_BGRX;
        // Reads `in_color_space` and resets the quality, hence its place between the two.
        jpeg_set_defaults(&codec_);
        jpeg_set_quality(&codec_, quality, /*force_baseline=*/TRUE);
        jpeg_start_compress(&codec_, TRUE);
        for (int y = 0; y < raster.height(); ++y) {
            // Copied because the raster is const. As a member, the buffer is still freed after a
            // jump.
            row_.assign(raster.row(y), raster.row(y) + raster.width());
            changeTranslucent(row_, onWhite);
            auto* row = reinterpret_cast<JSAMPROW>(row_.data());
            jpeg_write_scanlines(&codec_, &row, 1);
        }
        jpeg_finish_compress(&codec_);
        return {reinterpret_cast<const char*>(output_), outputSize_};
    }

private:
    JpegErrors errors_;
    jpeg_compress_struct codec_{};
    std::vector<std::uint32_t> row_;
    // Allocated by libjpeg with malloc, hence the `free` in the destructor.
    unsigned char* output_ = nullptr;
    unsigned long outputSize_ = 0;
};

} // namespace

std::string encodePng(const Raster& raster) {
    if (raster.empty()) {
        return {};
    }
    Raster straight = raster;
    changeTranslucent(pixelsOf(straight), unpremultiplied);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(raster.width()),
                    .height = static_cast<png_uint_32>(raster.height()),
                    .format = PNG_FORMAT_BGRA};
    // An upper bound; the write call puts the true length into `size`, and the result is cut to
    // it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.row(0), 0, nullptr) ==
        0) {
        return {};
    }
    return bytes.substr(0, size);
}

std::string encodeJpeg(const Raster& raster, int quality) {
    return raster.empty() ? std::string() : JpegEncoder().encode(raster, quality);
}

std::optional<Raster> decodePicture(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return decodePng(bytes);
    }
    Raster raster;
    // A failed decode may leave a partly filled raster, which is dropped here.
    if (bytes.starts_with(kJpegSignature) && JpegDecoder().decode(bytes, raster)) {
        return raster;
    }
    return std::nullopt;
}

} // namespace pawkeep
