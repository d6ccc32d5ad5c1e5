// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/json.h"

#include "color/conversions.h"
#include "formats/detail.h"

#include <QStringDecoder>

#include <charconv>

namespace tintara::formats::detail {

const JsonValue *JsonValue::member(QStringView key) const
{
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key)
            return &items[i];
    }
    return nullptr;
}

namespace {

class Parser
{
public:
    explicit Parser(QByteArrayView bytes)
        : m_p(bytes.data())
        , m_end(bytes.data() + bytes.size())
    { }

    std::optional<ReadError> parse(JsonValue &root)
    {
        if (m_end - m_p >= 3 && QByteArrayView(m_p, 3) == "\xEF\xBB\xBF")
            m_p += 3;
        if (!value(root, 0))
            return m_error;
        skipSpace();
        if (m_p != m_end)
            return ReadError::atLine(
                m_line, Texts::tr("more text follows the end of the JSON value"));
        return std::nullopt;
    }

private:
    bool fail(const QString &reason)
    {
        m_error = ReadError::atLine(m_line, reason);
        return false;
    }

    void skipSpace()
    {
        while (m_p != m_end) {
            const char c = *m_p;
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_p;
        }
    }

    bool expect(char c)
    {
        skipSpace();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    bool value(JsonValue &out, int depth)
    {
        skipSpace();
        if (m_p == m_end)
            return fail(Texts::tr("the text ends where a value should be"));
        if (++m_values > JsonValueLimit)
            return fail(Texts::tr("the file holds more than %1 values").arg(JsonValueLimit));
        out.line = m_line;
        switch (*m_p) {
        case '{':
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"':
            out.kind = JsonValue::Kind::String;
            return string(out.string);
        case 't':
            out.kind = JsonValue::Kind::Boolean;
            out.boolean = true;
            return literal("true");
        case 'f':
            out.kind = JsonValue::Kind::Boolean;
            return literal("false");
        case 'n':
            return literal("null");
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) {
                out.kind = JsonValue::Kind::Number;
                return number(out.number);
            }
            return fail(Texts::tr("a value cannot begin with \u201c%1\u201d").arg(quotedHere()));
        }
    }

    bool object(JsonValue &out, int depth)
    {
        if (depth > JsonDepthLimit)
            return fail(Texts::tr("objects and arrays are nested deeper than %1 levels")
                            .arg(JsonDepthLimit));
        out.kind = JsonValue::Kind::Object;
        ++m_p;
        if (expect('}'))
            return true;
        do {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return fail(Texts::tr("a member's name must be a text in quotes"));
            QString key;
            if (!string(key))
                return false;
            if (!expect(':'))
                return fail(Texts::tr("a \u201c:\u201d must follow the member's name"));
            out.keys.push_back(std::move(key));
            out.items.emplace_back();
            if (!value(out.items.back(), depth))
                return false;
        } while (expect(','));
        if (!expect('}'))
            return fail(Texts::tr("a \u201c,\u201d or \u201c}\u201d must follow a member"));
        return true;
    }

    bool array(JsonValue &out, int depth)
    {
        if (depth > JsonDepthLimit)
            return fail(Texts::tr("objects and arrays are nested deeper than %1 levels")
                            .arg(JsonDepthLimit));
        out.kind = JsonValue::Kind::Array;
        ++m_p;
        if (expect(']'))
            return true;
        do {
            out.items.emplace_back();
            if (!value(out.items.back(), depth))
                return false;
        } while (expect(','));
        if (!expect(']'))
            return fail(Texts::tr("a \u201c,\u201d or \u201c]\u201d must follow an element"));
        return true;
    }

    bool literal(const char *word)
    {
        const QByteArrayView expected(word);
        if (m_end - m_p < expected.size() || QByteArrayView(m_p, expected.size()) != expected)
            return fail(Texts::tr("a value cannot begin with \u201c%1\u201d").arg(quotedHere()));
        m_p += expected.size();
        return true;
    }

    bool number(double &out)
    {
        const char *start = m_p;
        const auto digits = [this] {
            const char *first = m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            return m_p != first;
        };
        if (*m_p == '-')
            ++m_p;
        if (m_p != m_end && *m_p == '0')
            ++m_p;
        else if (!digits())
            return fail(Texts::tr("a number must have digits"));
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return fail(Texts::tr("a number must have digits after its point"));
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return fail(Texts::tr("a number must have digits in its exponent"));
        }
        const auto [end, error] = std::from_chars(start, m_p, out);
        if (error != std::errc() || end != m_p)
            return fail(Texts::tr("the number %1 is too large or too small")
                            .arg(QString::fromLatin1(start, std::min<qsizetype>(m_p - start, 24))));
        return true;
    }

    bool unicodeEscape(char32_t &unit)
    {
        if (m_end - m_p < 4)
            return fail(Texts::tr("a \\u escape needs four hex digits"));
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = color::hexDigit(char16_t(uchar(m_p[i])));
            if (digit < 0)
                return fail(Texts::tr("a \\u escape needs four hex digits"));
            unit = unit * 16 + char32_t(digit);
        }
        m_p += 4;
        return true;
    }

    static void appendUtf8(QByteArray &bytes, char32_t c)
    {
        if (c < 0x80) {
            bytes.append(char(c));
        } else if (c < 0x800) {
            bytes.append(char(0xC0 | (c >> 6)));
            bytes.append(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.append(char(0xE0 | (c >> 12)));
            bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
            bytes.append(char(0x80 | (c & 0x3F)));
        } else {
            bytes.append(char(0xF0 | (c >> 18)));
            bytes.append(char(0x80 | ((c >> 12) & 0x3F)));
            bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
            bytes.append(char(0x80 | (c & 0x3F)));
        }
    }

    bool string(QString &out)
    {
        ++m_p;
        // The usual text has no escapes and is decoded where it stands.
        const char *start = m_p;
        QByteArray unescaped;
        bool escaped = false;
        while (true) {
            if (m_p == m_end)
                return fail(Texts::tr("a text in quotes has no closing quote"));
            const char c = *m_p;
            if (c == '"')
                break;
            if (static_cast<unsigned char>(c) < 0x20)
                return fail(Texts::tr("a text in quotes holds a line end or another control "
                                      "character; write it as an escape"));
            if (c != '\\') {
                if (escaped)
                    unescaped.append(c);
                ++m_p;
                continue;
            }
            if (!escaped) {
                unescaped = QByteArray(start, m_p - start);
                escaped = true;
            }
            if (++m_p == m_end)
                return fail(Texts::tr("a text in quotes has no closing quote"));
            const char e = *m_p++;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                unescaped.append(e);
                break;
            case 'b':
                unescaped.append('\b');
                break;
            case 'f':
                unescaped.append('\f');
                break;
            case 'n':
                unescaped.append('\n');
                break;
            case 'r':
                unescaped.append('\r');
                break;
            case 't':
                unescaped.append('\t');
                break;
            case 'u': {
                char32_t unit;
                if (!unicodeEscape(unit))
                    return false;
                // A pair of escapes makes one character beyond the basic plane; half a pair
                // alone cannot be UTF-8 and stands as U+FFFD.
                if (QChar::isHighSurrogate(unit) && m_end - m_p >= 6 && m_p[0] == '\\'
                    && m_p[1] == 'u') {
                    const char *pair = m_p;
                    m_p += 2;
                    char32_t low;
                    if (!unicodeEscape(low))
                        return false;
                    if (QChar::isLowSurrogate(low))
                        unit = QChar::surrogateToUcs4(char16_t(unit), char16_t(low));
                    else
                        m_p = pair;
                }
                appendUtf8(unescaped, QChar::isSurrogate(unit) ? char32_t(0xFFFD) : unit);
                break;
            }
            default:
                return fail(Texts::tr("\u201c\\%1\u201d is not an escape JSON knows")
                                .arg(QString::fromLatin1(&e, 1)));
            }
        }
        const QByteArrayView text
            = escaped ? QByteArrayView(unescaped) : QByteArrayView(start, m_p - start);
        ++m_p;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out = utf8(text);
        if (utf8.hasError())
            return fail(Texts::tr("a text in quotes is not UTF-8"));
        return true;
    }

    // The character where the parser stands, for a message: the whole UTF-8 sequence.
    QString quotedHere() const
    {
        qsizetype length = 1;
        while (length < 4 && m_p + length != m_end
            && (static_cast<unsigned char>(m_p[length]) & 0xC0) == 0x80)
            ++length;
        const QString text = QString::fromUtf8(m_p, length);
        return singleLine(text);
    }

    const char *m_p;
    const char *m_end;
    qint64 m_line = 1;
    qsizetype m_values = 0;
    ReadError m_error;
};

} // namespace

std::optional<ReadError> parseJson(QByteArrayView bytes, JsonValue &root)
{
    root = {};
    return Parser(bytes).parse(root);
}

} // namespace tintara::formats::detail
