// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/fieldvalidators.h"

#include "scheme/text.h"

namespace tintara {

PlacesValidator::PlacesValidator(Places places, int count, QObject *parent)
    : QValidator(parent)
    , m_places(places)
    , m_count(count)
{ }

QValidator::State PlacesValidator::validate(QString &input, int &position) const
{
    const auto fits = [this](QChar c) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        if (m_places == Places::Digits)
            return digit;
        return digit || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    };
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!fits(input[i]))
            continue;
        kept += input[i];
        if (i < position)
            ++keptBeforeCursor;
    }
    if (kept.size() > m_count)
        return Invalid;
    if (kept.size() != input.size()) {
        input = kept;
        position = keptBeforeCursor;
    }
    return Acceptable;
}

QValidator::State SingleLineValidator::validate(QString &input, int &position) const
{
    QString kept = limited(singleLine(input));
    // A length limit that cut a pasted text can leave half of a character behind.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const bool paired = kept[i].isHighSurrogate()
            ? i + 1 < kept.size() && kept[i + 1].isLowSurrogate()
            : !kept[i].isLowSurrogate() || (i > 0 && kept[i - 1].isHighSurrogate());
        if (!paired) {
            kept.remove(i, 1);
            if (i < position)
                --position;
            --i;
        }
    }
    if (kept != input) {
        input = kept;
        position = std::min<int>(position, int(input.size()));
    }
    return Acceptable;
}

} // namespace tintara
