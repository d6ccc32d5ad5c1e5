// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

namespace tintara {

/**
 * Keeps a field to the characters its places allow, for typing, pasting and text set from code
 * alike: characters that fit no place are dropped (a pasted " 12\n" becomes "12"), and an edit
 * that would leave more than the places hold is refused, as a mask refuses it.
 */
class PlacesValidator : public QValidator
{
public:
    enum class Places { Digits, LettersOrDigits };
    PlacesValidator(Places places, int count, QObject *parent);
    State validate(QString &input, int &position) const override;

private:
    Places m_places;
    int m_count;
};

/**
 * Names and comments stand on one line of the data file: a line end becomes a space, and they
 * keep to the length the data file keeps, cut between characters, never through one.
 */
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

} // namespace tintara
