/*
 * Paints small hand-made sketches into images and judges the result by single pixels or by counts
 * of dark ones. Coordinates are given in frame pixels and turned into window twips by tx and ty,
 * so a test can look for a line at the pixel it was placed on. The text measure, the sketch view
 * and the column picture are checked in the same way. Each test first makes sure the application
 * object exists, as Qt needs it for fonts and widgets.
 */
#include "UiSupport.h"
#include "ui/ColumnPicture.h"
#include "ui/SketchView.h"
#include "ui/paint/PaintSketch.h"
#include "ui/paint/QtTextMeasure.h"
#include "ui/paint/SketchFonts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {
QApplication& app() {
    return uiApp();
}

QImage paint(const Sketch& k) {
    QImage img(int(kFrameWidth_px), int(kFrameHeight_px), QImage::Format_RGB32);
    // Red shows up whatever the painter leaves uncovered: its grey value is 87, so darkPixels
    // counts it as dark.
    img.fill(Qt::red);
    QPainter p(&img);
    paintSketch(p, k);
    return img;
}

// Window twips of frame pixel (x, y).
double tx(double x) {
    return kFrameLeft_twips + 15 * x;
}
double ty(double y) {
    return kFrameTop_twips + 15 * y;
}

int darkPixels(const QImage& img, QRect r) {
    // Both bounds are inclusive, since QRect::right() is left + width - 1.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}
} // namespace

TEST(PaintSketch, FramePixelsAreFifteenTwips) {
    app();
    Sketch k;
    k.lines.push_back({tx(10), ty(20), tx(100), ty(20), kGrey});
    k.lines.push_back({tx(50), ty(40), tx(50), ty(90), kForeground});
    // The radius is a length, so it is scaled by 15 without the frame's offset.
    k.circles.push_back({tx(200), ty(200), 15 * 10});
    const QImage img = paint(k);
    EXPECT_EQ(img.pixel(0, 200), qRgb(0, 0, 0)); // the frame's border
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(60, 20), qRgb(128, 128, 128));
    // One pixel below the line is already white: the line is a single pixel thick.
    EXPECT_EQ(img.pixel(60, 21), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(50, 60), qRgb(0, 0, 0));
    // An unfilled circle of radius 10 px.
    EXPECT_EQ(img.pixel(200, 200), qRgb(255, 255, 255));
    EXPECT_LT(qGray(img.pixel(210, 200)), 200);
    EXPECT_LT(qGray(img.pixel(200, 190)), 200);
}

TEST(PaintSketch, OnlyVisibleLabelsAreDrawnOnWhite) {
    app();
    QtTextMeasure m;
    Sketch k;
    k.lines.push_back({tx(0), ty(105), tx(389), ty(105), kForeground}); // under the labels
    auto& shown = k.labels[2];
    shown.caption = "N1=";
    shown.left = tx(20);
    shown.top = ty(100);
    shown.width = m.widthTwips(shown.caption, MeasureFont::Default);
    shown.height = m.heightTwips(shown.caption, MeasureFont::Default);
    shown.visible = true;
    auto& hidden = k.labels[5];
    // Copied whole, so the two labels differ only in position and visibility.
    hidden = shown;
    hidden.left = tx(200);
    hidden.visible = false;
    const QImage img = paint(k);
    const int w = int(shown.width / 15), h = int(shown.height / 15);
    EXPECT_GT(darkPixels(img, QRect(20, 100, w, h)), 10);
    // The label's white background hides the line behind it, the line runs on
    // where no label is shown.
    EXPECT_LT(darkPixels(img, QRect(20, 105, w, 1)), w);
    // Where the label is hidden the line is unbroken, all w pixels of it, and the four rows above
    // it hold no text.
    EXPECT_EQ(darkPixels(img, QRect(200, 105, w, 1)), w);
    EXPECT_EQ(darkPixels(img, QRect(200, 100, w, 4)), 0);
}

TEST(QtTextMeasure, SizesAreWholePixelsAndTheMarkIsADiameterSign) {
    app();
    QtTextMeasure m;
    const double w = m.widthTwips("130cm", MeasureFont::Default);
    EXPECT_GT(w, 0);
    EXPECT_EQ(std::fmod(w, 15), 0);
    EXPECT_GT(m.widthTwips("1130cm", MeasureFont::Default), w);
    EXPECT_EQ(std::fmod(m.heightTwips("N1=", MeasureFont::Default), 15), 0);
    const QString mark = sketchDisplayText(" f", SketchFont::Symbol);
    // Either sign is accepted, as the choice may depend on the fonts installed; outside the symbol
    // font the f stays a letter.
    EXPECT_TRUE(mark == QString::fromUtf8(" ⌀") || mark == QString::fromUtf8(" ø"));
    EXPECT_EQ(sketchDisplayText(" f", SketchFont::Default), " f");
}

TEST(SketchView, PaintsTheModelAgainOnEveryRepaint) {
    app();
    Sketch k;
    k.lines.push_back({tx(10), ty(50), tx(300), ty(50), kForeground});
    SketchView v;
    v.resize(int(kFrameWidth_px), int(kFrameHeight_px));
    v.setSketch(&k);
    // The second pass catches a view that draws correctly only the first time.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage img = v.grab().toImage();
        EXPECT_EQ(qGray(img.pixel(100, 50)), 0) << pass;
        EXPECT_EQ(qGray(img.pixel(100, 60)), 255) << pass;
    }
    // Without a sketch the view must still paint its white ground, with no trace of the former
    // line.
    v.setSketch(nullptr);
    EXPECT_EQ(qGray(v.grab().toImage().pixel(100, 50)), 255);
}

TEST(ColumnPicture, DrawsTheColumn) {
    app();
    ColumnPicture c;
    c.resize(341, 397);
    const QImage img = c.grab().toImage();
    EXPECT_GT(darkPixels(img, img.rect()), 500);
    EXPECT_EQ(qGray(img.pixel(2, 2)), 255);
}
