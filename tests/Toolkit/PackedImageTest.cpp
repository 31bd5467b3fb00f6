/*
 * Checks how ReadPackage finds image files when it is given a lookup for files packed with the
 * package. A name the lookup knows brings its bytes along; for others the path is built from the
 * folder passed in.
 */
#include "Toolkit/PackageReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo::Toolkit;

namespace {

const char* kPackage = R"({"format": "vexo-ui-package", "version": 1, "name": "p", "images": {
    "packed": {"file": "art/flag.svg", "size": [40, 20]},
    "beside": {"file": "photo.png", "size": [8, 8]}}})";

TEST(PackedImageTest, AFilePackedWithThePackageComesWithItsBytesAndOthersAreLookedForInTheFolder)
{
    std::string asked;
    PackedFiles files = [&](const std::string& name) -> std::shared_ptr<const std::vector<uint8_t>> {
        asked += name + ";";
        // Null tells the reader that the file is not packed.
        if (name != "art/flag.svg")
            return nullptr;
        return std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'<', 's', 'v', 'g'});
    };
    auto package = ReadPackage(kPackage, "test", "res/", files);
    ASSERT_TRUE(package);
    auto packed = package->FindImage("packed");
    ASSERT_TRUE(packed && packed->bytes);
    EXPECT_EQ(packed->bytes->size(), 4u);
    EXPECT_TRUE(packed->IsSvg());
    auto beside = package->FindImage("beside");
    ASSERT_TRUE(beside);
    EXPECT_FALSE(beside->bytes);
    EXPECT_FALSE(beside->IsSvg());
    // The folder "res/" is put before the name from the JSON.
    EXPECT_EQ(beside->file, "res/photo.png");
    // Each image file is asked for once, in the order of the JSON.
    EXPECT_EQ(asked, "art/flag.svg;photo.png;");
}

} // namespace
