// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/text.h"

#include <QLocale>

#include "scheme/scheme.h"

#include <QStringDecoder>

#include <algorithm>

namespace tintara {

namespace {

bool breaksALine(QChar c)
{
    const char16_t u = c.unicode();
    // The tab stays: it is harmless on a line, and names that hold one keep it.
    if (u == u'\t')
        return false;
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029;
}

} // namespace

QString singleLine(QString text)
{
    // Looking first keeps the usual text shared rather than copied.
    if (std::none_of(text.cbegin(), text.cend(), breaksALine))
        return text;
    for (QChar &c : text) {
        if (breaksALine(c))
            c = u' ';
    }
    return text;
}

QString limited(QString text)
{
    if (text.size() <= TextLimit)
        return text;
    // A character outside the first plane is two code units: never keep half of one.
    qsizetype end = TextLimit;
    if (text[end - 1].isHighSurrogate())
        --end;
    text.truncate(end);
    return text;
}

QString utf8OrLatin1(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QString localNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace tintara
