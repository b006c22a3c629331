// Reads PNG images with ZXing and prints, for each image, one line per symbol
// found: the file, the format and the text, tab-separated, with bytes outside
// printable ASCII and the backslash written as \xNN. An image with no symbol
// gives the format "-". With --content-type the format is followed by a
// space and the content type ZXing saw ("Code128 GS1"). Exit status 2 for a usage error, 1 for an
// unreadable image, else 0.
#define ZX_USE_UTF8 1
#include <png.h>

#include <ZXing/ReadBarcode.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] =
    "usage: barfont_zxing_reader [--formats LIST] [--codabar-start-end] [--addons]\n"
    "                            [--content-type] FILE...\n";

bool LoadGray(const char* path, std::vector<unsigned char>& pixels, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_GRAY;
  pixels.resize(PNG_IMAGE_SIZE(image));
  // A transparent pixel is white paper.
  png_color white = {255, 255, 255};
  if (!png_image_finish_read(&image, &white, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  ZXing::DecodeHints hints;
  hints.setTryHarder(true).setTryRotate(false).setTryCode39ExtendedMode(false);
  hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Ignore);
  bool contentType = false;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    const std::string option = argv[arg];
    if (option == "--formats" && arg + 1 < argc) {
      hints.setFormats(ZXing::BarcodeFormatsFromString(argv[++arg]));
    } else if (option == "--codabar-start-end") {
      hints.setReturnCodabarStartEnd(true);
    } else if (option == "--addons") {
      hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    } else if (option == "--content-type") {
      contentType = true;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  int status = 0;
  for (; arg < argc; ++arg) {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (!LoadGray(argv[arg], pixels, width, height)) {
      std::fprintf(stderr, "barfont_zxing_reader: cannot read %s\n", argv[arg]);
      status = 1;
      continue;
    }
    const ZXing::ImageView view(pixels.data(), width, height, ZXing::ImageFormat::Lum);
    const ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    bool any = false;
    for (const ZXing::Result& result : results) {
      if (!result.isValid()) continue;
      any = true;
      std::string format = ZXing::ToString(result.format());
      if (contentType) format += " " + ZXing::ToString(result.contentType());
      std::printf("%s\t%s\t%s\n", argv[arg], format.c_str(), Escaped(result.text()).c_str());
    }
    if (!any) std::printf("%s\t-\t\n", argv[arg]);
  }
  return status;
}
