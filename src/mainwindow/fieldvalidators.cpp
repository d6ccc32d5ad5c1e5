#include "mainwindow/fieldvalidators.h"

#include "library/datafile.h"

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

QValidator::State SingleLineValidator::validate(QString &input, int &) const
{
    input = library::singleLine(std::move(input));
    return Acceptable;
}

} // namespace tintara
