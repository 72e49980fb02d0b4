/*
 * Reads and writes the system clipboard through Qt, one format at a time. The getters look at the
 * clipboard's current data directly. The setters go through change(), which copies the formats
 * present into a new object, applies the one edit and hands the whole object back, since Qt
 * replaces clipboard content only as a unit. Text passes through toQt and fromQt on the way.
 */
#include "platform/clipboard.h"

#include "platform/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>

namespace platform::clipboard {
namespace {

const QString kImageFormat = QStringLiteral("application/x-qt-image");
const QString kTextFormat = QStringLiteral("text/plain");

QClipboard* board() {
    return QGuiApplication::clipboard();
}

// A copy of what the clipboard holds, changed by edit, then set as a whole.
void change(const std::function<void(QMimeData&)>& edit) {
    // No parent and no delete here: setMimeData below passes ownership to the clipboard.
    auto* next = new QMimeData;
    if (const QMimeData* now = board()->mimeData()) {
        for (const QString& format : now->formats()) {
            if (format == kImageFormat) {
                // Qt keeps a picture as a variant holding an image, so it is copied as one instead
                // of as raw bytes.
                next->setImageData(now->imageData());
            } else if (format == kTextFormat || format.startsWith(QLatin1String("text/plain;"))) {
                // Text may be listed several times, as with "text/plain" and
                // "text/plain;charset=utf-8"; the first one copies it and the others are skipped.
                if (!next->hasText()) {
                    next->setText(now->text());
                }
            } else {
                next->setData(format, now->data(format));
            }
        }
    }
    // The edit runs after the copy so that its value replaces the old one of the same format.
    edit(*next);
    board()->setMimeData(next);
}

} // namespace

void Clear() {
    board()->clear();
}

std::string GetText() {
    const QMimeData* data = board()->mimeData();
    return data && data->hasText() ? fromQt(data->text()) : std::string();
}

void SetText(const std::string& text) {
    change([&](QMimeData& data) { data.setText(toQt(text)); });
}

bool HasText() {
    const QMimeData* data = board()->mimeData();
    return data && data->hasText();
}

QImage GetPicture() {
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

void SetPicture(const QImage& picture) {
    change([&](QMimeData& data) { data.setImageData(picture); });
}

bool HasPicture() {
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage();
}

std::string GetData(const std::string& format) {
    const QMimeData* data = board()->mimeData();
    if (!data) {
        return {};
    }
    const QByteArray bytes = data->data(QString::fromStdString(format));
    // The explicit length keeps zero bytes inside the data. An absent format also gives "", so
    // HasFormat is what tells absent from empty.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void SetData(const std::string& format, const std::string& bytes) {
    change([&](QMimeData& data) {
        data.setData(QString::fromStdString(format),
                     QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    });
}

bool HasFormat(const std::string& format) {
    const QMimeData* data = board()->mimeData();
    return data && data->hasFormat(QString::fromStdString(format));
}

} // namespace platform::clipboard
