/*
 * Checks the clipboard functions against the real Qt clipboard, so a QGuiApplication must exist
 * when they run. One test covers text conversion in both directions, the other that formats
 * survive each other's setters until Clear.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace clipboard = platform::clipboard;

namespace {
const std::string kControls = "application/x-mendwright-controls";
}

TEST(Clipboard, TextIsCodePageBytesOnTheQtClipboard) {
    // In the code page \xE9 is é and \x80 is the euro sign.
    const std::string text = "Caf\xE9 \x80 1\r\n2\r\n";
    clipboard::SetText(text);
    EXPECT_EQ(clipboard::GetText(), text);
    // Other programs see Unicode text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Café € 1\r\n2\r\n"));
    // The last character has no byte in the code page, so it reads back as "?".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x€y中"));
    EXPECT_EQ(clipboard::GetText(), "x\x80y?");
}

TEST(Clipboard, FormatsLiveSideBySideUntilClear) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    // The length 3 is needed: without it the string would end at the zero byte.
    const std::string binary("B\0\xff", 3);

    clipboard::SetData(kControls, binary);
    clipboard::SetText("text");
    clipboard::SetPicture(picture);
    EXPECT_EQ(clipboard::GetData(kControls), binary);
    EXPECT_EQ(clipboard::GetText(), "text");
    ASSERT_TRUE(clipboard::HasPicture());
    EXPECT_EQ(clipboard::GetPicture().size(), QSize(3, 2));
    EXPECT_EQ(clipboard::GetPicture().pixel(2, 1), qRgb(10, 20, 30));

    // A second SetText must replace the old text yet leave the private format in place.
    clipboard::SetText("other");
    EXPECT_EQ(clipboard::GetText(), "other");
    EXPECT_TRUE(clipboard::HasFormat(kControls));

    clipboard::Clear();
    EXPECT_FALSE(clipboard::HasText());
    EXPECT_FALSE(clipboard::HasPicture());
    EXPECT_FALSE(clipboard::HasFormat(kControls));
    EXPECT_EQ(clipboard::GetText(), "");
    EXPECT_EQ(clipboard::GetData(kControls), "");
    EXPECT_TRUE(clipboard::GetPicture().isNull());
}
