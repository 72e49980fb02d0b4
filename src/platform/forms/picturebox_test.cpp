/*
 * Checks what a picture box's image holds after drawing, growing, copying and clearing, by reading
 * single pixels, and that an image control counts only left clicks. Positions passed to the
 * controls are twips, those read from images are pixels.
 */
#include "platform/forms/picturebox.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "testsupport/formdriver.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace platform::forms {
namespace {

TEST(PictureBox, WhatIsDrawnStaysInItsImage) {
    Form form("frmImageClip");
    ControlArray<PictureBox> picIcon;
    PictureBox& box = *picIcon.Add(new PictureBox(&form, "picIcon", 0));
    box.Move(180, 2640, 495, 495); // 33 by 33 pixels
    box.SetBackColor(0xFFFFFF);
    box.Cls();
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    box.PaintPicture(icon, 0, 0);
    // At 15 twips a pixel this covers the top row from 0 to 32, over the icon; 0x0000FF is red
    // because red is the low byte.
    box.Line(0, 0, 480, 0, 0x0000FF);
    form.Show();
    box.repaint();
    QImage image = box.Image();
    EXPECT_EQ(image.size(), QSize(33, 33));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::red));
    // The icon ends at pixel 31, so the last corner still has the back colour.
    EXPECT_EQ(image.pixelColor(32, 32), QColor(Qt::white));
    // Growing keeps the drawing; Cls clears it; a loaded copy starts clear.
    box.SetWidth(990);
    EXPECT_EQ(box.Image().pixelColor(5, 5), QColor(Qt::blue));
    PictureBox& copy = picIcon.Load(1);
    EXPECT_EQ(copy.Image().pixelColor(5, 5), QColor(Qt::white));
    // The copy has the grown width, not the first 495.
    EXPECT_DOUBLE_EQ(copy.Width(), 990);
    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(5, 5), QColor(Qt::white));
}

TEST(Image, AClickOnThePicture) {
    Form form("frmAbout");
    Image Image1(&form, "Image1");
    Image1.Move(0, 0, 480, 480);
    QPixmap picture(32, 32);
    picture.fill(Qt::green);
    Image1.SetPicture(picture);
    int clicks = 0;
    Image1.onClick = [&] { ++clicks; };
    form.Show();
    testsupport::Click(&Image1);
    testsupport::MouseUp(&Image1, 2); // the right button is no click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Image1.Picture().size(), QSize(32, 32));
}

} // namespace
} // namespace platform::forms
