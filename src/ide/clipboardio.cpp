#include "ide/clipboardio.h"

#include "platform/text.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace ide::clip {

void SetText(const std::string& text) {
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(platform::toQt(text));
}

std::string GetText() {
    if (auto* cb = QGuiApplication::clipboard())
        return platform::fromQt(cb->text());
    return "";
}

void SetData(const std::string& format, const std::string& bytes) {
    if (auto* cb = QGuiApplication::clipboard()) {
        auto* data = new QMimeData;
        data->setData(QString::fromStdString(format),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        cb->setMimeData(data);
    }
}

std::optional<std::string> GetData(const std::string& format) {
    auto* cb = QGuiApplication::clipboard();
    if (!cb)
        return std::nullopt;
    const QMimeData* data = cb->mimeData();
    QString f = QString::fromStdString(format);
    if (!data || !data->hasFormat(f))
        return std::nullopt;
    QByteArray b = data->data(f);
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

} // namespace ide::clip
