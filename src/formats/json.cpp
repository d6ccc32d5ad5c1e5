// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/json.h"

#include "color/conversions.h"
#include "formats/detail.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tintara::formats::detail {

// keys and items are parallel, so index i names items[i]; the search runs from the end, so with a
// repeated key the last one wins, and a missing key gives nullptr.
const JsonValue *JsonValue::member(QStringView key) const
{
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key)
            return &items[i];
    }
    return nullptr;
}

namespace {

// A recursive-descent JSON or JSON5 reader walking a byte cursor m_p up to m_end; every step
// returns false on the first error, which fail() has already stored in m_error, and the false is
// passed straight up to parse().
class Parser
{
public:
    // The parser keeps pointers into `bytes`, which must outlive it.
    Parser(QByteArrayView bytes, JsonSyntax syntax)
        : m_p(bytes.data())
        , m_end(bytes.data() + bytes.size())
        , m_json5(syntax == JsonSyntax::Json5)
    { }

    std::optional<ReadError> parse(JsonValue &root)
    {
        // A byte order mark is taken only at the very start; later ones are an error in JSON and
        // white space in JSON5.
        if (m_end - m_p >= 3 && QByteArrayView(m_p, 3) == "\xEF\xBB\xBF")
            m_p += 3;
        if (!value(root, 0))
            return m_error;
        skipSpace();
        // A block comment left open after the value has run skipSpace to the end; that is reported
        // before the check for trailing text.
        if (m_unclosedComment)
            return unclosedComment();
        if (m_p != m_end)
            return ReadError::atLine(
                m_line, Texts::tr("more text follows the end of the JSON value"));
        return std::nullopt;
    }

private:
    // Always returns false so that callers can write `return fail(...)`.
    bool fail(const QString &reason)
    {
        // A comment left open swallows the rest of the text: that is the error, not what the
        // parser then misses at the end.
        m_error = m_unclosedComment ? unclosedComment() : ReadError::atLine(m_line, reason);
        return false;
    }

    ReadError unclosedComment() const
    {
        return ReadError::atLine(*m_unclosedComment, Texts::tr("a comment is not closed"));
    }

    // The bytes of a line end or of white space that JSON5 takes beyond JSON's, at p: U+00A0,
    // U+2028, U+2029 and U+FEFF in UTF-8, vertical tab and form feed; 0 for anything else.
    qsizetype json5Space(const char *p) const
    {
        // Reads past the end give 0, which matches none of the sequences below.
        const auto at = [this, p](qsizetype i) { return m_end - p > i ? uchar(p[i]) : 0; };
        if (at(0) == '\v' || at(0) == '\f')
            return 1;
        if (at(0) == 0xC2 && at(1) == 0xA0)
            return 2;
        if (at(0) == 0xE2 && at(1) == 0x80 && (at(2) == 0xA8 || at(2) == 0xA9))
            return 3;
        if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
            return 3;
        return 0;
    }

    // JSON allows only space, tab, CR and LF; JSON5 adds json5Space and comments. Lines are
    // counted at LF only, so a lone CR starts no new line number.
    void skipSpace()
    {
        while (m_p != m_end) {
            const char c = *m_p;
            if (c == '\n') {
                ++m_line;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                if (!m_json5)
                    return;
                if (const qsizetype space = json5Space(m_p)) {
                    m_p += space;
                    continue;
                }
                // A `/` not followed by `/` or `*` stops here, leaving the caller to report the
                // character.
                if (c != '/' || m_end - m_p < 2 || (m_p[1] != '/' && m_p[1] != '*'))
                    return;
                skipComment();
                continue;
            }
            ++m_p;
        }
    }

    // A `//` comment to its line's end, or a `/* */` one to its close, counting its lines.
    void skipComment()
    {
        // A line comment stops before its line end, so skipSpace counts that line feed itself.
        const bool block = m_p[1] == '*';
        const qint64 first = m_line;
        m_p += 2;
        while (m_p != m_end) {
            if (!block && (*m_p == '\n' || *m_p == '\r'))
                return;
            if (block && *m_p == '*' && m_end - m_p >= 2 && m_p[1] == '/') {
                m_p += 2;
                return;
            }
            if (*m_p == '\n')
                ++m_line;
            ++m_p;
        }
        // Only a block comment can be left open; a line comment may end with the text.
        if (block)
            m_unclosedComment = first;
    }

    // Failing leaves no error, so each caller chooses the message for what was expected.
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
        // m_values counts every value of the whole document, nested ones included, so a huge flat
        // array is capped as well as a deep one.
        if (++m_values > JsonValueLimit)
            return fail(Texts::tr("the file holds more than %1 values").arg(JsonValueLimit));
        // The line of the value's first character, after leading space and comments.
        out.line = m_line;
        switch (*m_p) {
        case '{':
            // Depth grows only on entering an object or array, so the root object is at depth 1
            // and scalars never count.
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"':
            out.kind = JsonValue::Kind::String;
            return string(out.string);
        case '\'':
            if (!m_json5)
                break;
            out.kind = JsonValue::Kind::String;
            return string(out.string);
        case 't':
            out.kind = JsonValue::Kind::Boolean;
            out.boolean = true;
            return literal("true");
        case 'f':
            // Only `true` sets the flag; `false` leaves it as constructed.
            out.kind = JsonValue::Kind::Boolean;
            return literal("false");
        case 'n':
            // `null` sets no kind and leaves the value as it was constructed.
            return literal("null");
        default:
            break;
        }
        // JSON5 numbers may also begin with `+`, a point, or Infinity and NaN.
        const bool json5Start
            = m_json5 && (*m_p == '+' || *m_p == '.' || *m_p == 'I' || *m_p == 'N');
        if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9') || json5Start) {
            out.kind = JsonValue::Kind::Number;
            return m_json5 ? json5Number(out.number) : number(out.number);
        }
        return fail(Texts::tr("a value cannot begin with \u201c%1\u201d").arg(quotedHere()));
    }

    // A member's name: a text in quotes, or in JSON5 also an identifier as ECMAScript writes
    // one (letters of any script, digits after the first, `$` and `_`).
    bool memberName(QString &key)
    {
        skipSpace();
        if (m_p != m_end && (*m_p == '"' || (m_json5 && *m_p == '\'')))
            return string(key);
        // Any byte of 0x80 or more is accepted, so names in other scripts pass byte by byte;
        // whether they are valid is left to the UTF-8 decoding below.
        const auto isStart = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'
                || uchar(c) >= 0x80;
        };
        // A JSON5 space such as U+00A0 also begins with a byte of 0x80 or more and must not start
        // a name.
        if (!m_json5 || m_p == m_end || !isStart(*m_p) || json5Space(m_p))
            return fail(m_json5 ? Texts::tr("a member's name must be a name or a text in quotes")
                                : Texts::tr("a member's name must be a text in quotes"));
        const char *start = m_p;
        while (m_p != m_end && (isStart(*m_p) || (*m_p >= '0' && *m_p <= '9')) && !json5Space(m_p))
            ++m_p;
        // A stateless decoder, so a name that ends inside a multibyte sequence is an error instead
        // of being carried over.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        key = utf8(QByteArrayView(start, m_p - start));
        if (utf8.hasError())
            return fail(Texts::tr("a member's name is not UTF-8"));
        return true;
    }

    // JSON5's numbers: JSON's, and a sign of `+`, a point with digits on one side only, hex
    // integers, Infinity and NaN.
    bool json5Number(double &out)
    {
        const char *start = m_p;
        bool negative = false;
        if (*m_p == '+' || *m_p == '-') {
            negative = *m_p == '-';
            ++m_p;
        }
        // The sign is applied after the word, so "-Infinity" gives negative infinity and "+NaN" a
        // NaN.
        for (const char *word : {"Infinity", "NaN"}) {
            const QByteArrayView expected(word);
            if (m_end - m_p >= expected.size()
                && QByteArrayView(m_p, expected.size()) == expected) {
                m_p += expected.size();
                out = word[0] == 'N' ? std::numeric_limits<double>::quiet_NaN()
                                     : std::numeric_limits<double>::infinity();
                if (negative)
                    out = -out;
                return true;
            }
        }
        // Hex digits are summed in a double: "0x1F" is 31, "-0x10" is -16; enough digits overflow
        // to infinity, which is refused below.
        if (m_end - m_p >= 2 && m_p[0] == '0' && (m_p[1] == 'x' || m_p[1] == 'X')) {
            m_p += 2;
            const char *digits = m_p;
            double value = 0;
            while (m_p != m_end && color::hexDigit(char16_t(uchar(*m_p))) >= 0)
                value = value * 16 + color::hexDigit(char16_t(uchar(*m_p++)));
            if (m_p == digits)
                return fail(Texts::tr("a number must have digits"));
            if (!std::isfinite(value))
                return fail(
                    Texts::tr("the number %1 is too large or too small")
                        .arg(QString::fromLatin1(start, std::min<qsizetype>(m_p - start, 24))));
            out = negative ? -value : value;
            return true;
        }
        if (m_p == m_end)
            return fail(Texts::tr("the text ends where a value should be"));
        // After an optional sign only a digit or a point can begin a number here; a letter such as
        // `x` without `0` is refused.
        if ((*m_p < '0' || *m_p > '9') && *m_p != '.')
            return fail(Texts::tr("a value cannot begin with \u201c%1\u201d").arg(quotedHere()));
        // ".5" and "5." are JSON with the missing 0 put back.
        QByteArray text;
        if (negative)
            text += '-';
        // Example: ".5" becomes "0.5" and "-.5" becomes "-0.5".
        if (m_p != m_end && *m_p == '.')
            text += '0';
        const char *digits = m_p;
        // Only bytes a number can hold are copied; a sign is taken only straight after an exponent
        // mark.
        while (m_p != m_end
            && ((*m_p >= '0' && *m_p <= '9') || *m_p == '.' || *m_p == 'e' || *m_p == 'E'
                || ((*m_p == '+' || *m_p == '-') && (m_p[-1] == 'e' || m_p[-1] == 'E')))) {
            text += *m_p;
            // A point without a digit after it gets one: "5." becomes "5.0" and "5.e3" becomes
            // "5.0e3".
            if (*m_p == '.' && (m_p + 1 == m_end || m_p[1] < '0' || m_p[1] > '9'))
                text += '0';
            ++m_p;
        }
        const QByteArrayView mantissa = QByteArrayView(digits, m_p - digits);
        // Only one of `e` and `E` is normally present, so the larger index is its position, or -1
        // when there is none.
        const qsizetype exponent = std::max(mantissa.indexOf('e'), mantissa.indexOf('E'));
        const QByteArrayView before = exponent < 0 ? mantissa : mantissa.first(exponent);
        // A point or a sign alone, as in "." or "+.e5", has no digits before its exponent and
        // fails here.
        if (!std::any_of(before.begin(), before.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail(Texts::tr("a number must have digits"));
        // The text stands alone now: JSON's own rules judge it.
        const char *resume = m_p;
        const char *const end = m_end;
        m_p = text.constData();
        m_end = text.constData() + text.size();
        const bool parsed = number(out);
        // Text that number() does not consume, as in "1.2.3" or "007", makes the whole number an
        // error.
        const bool whole = parsed && m_p == m_end;
        m_p = resume;
        m_end = end;
        if (!parsed)
            return false;
        // The quoted text is taken from the original bytes, not the rebuilt ones.
        if (!whole)
            return fail(
                Texts::tr("a number cannot hold \u201c%1\u201d")
                    .arg(QString::fromLatin1(start, std::min<qsizetype>(resume - start, 24))));
        return true;
    }

    // The key and its item are pushed together so their indices stay paired, and the item is added
    // before parsing so the value is built in place.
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
            // JSON5 lets a comma follow the last member.
            if (m_json5 && expect('}'))
                return true;
            QString key;
            if (!memberName(key))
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

    // Arrays follow the same steps as objects, without names.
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
            if (m_json5 && expect(']'))
                return true;
            out.items.emplace_back();
            if (!value(out.items.back(), depth))
                return false;
        } while (expect(','));
        if (!expect(']'))
            return fail(Texts::tr("a \u201c,\u201d or \u201c]\u201d must follow an element"));
        return true;
    }

    // Only the word itself is compared: "tru" fails here, while in "truex" the `x` is left for the
    // caller to meet.
    bool literal(const char *word)
    {
        const QByteArrayView expected(word);
        if (m_end - m_p < expected.size() || QByteArrayView(m_p, expected.size()) != expected)
            return fail(Texts::tr("a value cannot begin with \u201c%1\u201d").arg(quotedHere()));
        m_p += expected.size();
        return true;
    }

    // JSON's grammar: an optional `-`, a single `0` or a run of digits, an optional fraction and
    // exponent, each needing digits; `+` and a leading point are not numbers here.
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
        // A leading `0` ends the integer part, so in "012" the `1` is left over for the caller to
        // reject.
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
        // from_chars reads exactly the scanned bytes; a value beyond double's range, such as
        // "1e999", is reported as too large or too small.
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

    // Encodes one code point as one to four UTF-8 bytes; example: U+00E9 gives C3 A9.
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

    // The opening quote, `"` or in JSON5 `'`, is the only one that closes the text, so the other
    // may appear inside unescaped.
    bool string(QString &out)
    {
        const char quote = *m_p++;
        // The usual text has no escapes and is decoded where it stands.
        const char *start = m_p;
        QByteArray unescaped;
        bool escaped = false;
        while (true) {
            if (m_p == m_end)
                return fail(Texts::tr("a text in quotes has no closing quote"));
            const char c = *m_p;
            if (c == quote)
                break;
            // JSON5 takes a tab as it stands.
            if (static_cast<unsigned char>(c) < 0x20 && !(m_json5 && c == '\t'))
                return fail(Texts::tr("a text in quotes holds a line end or another control "
                                      "character; write it as an escape"));
            if (c != '\\') {
                if (escaped)
                    unescaped.append(c);
                ++m_p;
                continue;
            }
            // At the first backslash the bytes so far are copied, and from then on every byte is
            // appended to `unescaped`.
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
                if (!m_json5 || !json5Escape(e, unescaped))
                    return fail(Texts::tr("\u201c\\%1\u201d is not an escape JSON knows")
                                    .arg(QString::fromLatin1(&e, 1)));
            }
        }
        // Text without escapes is decoded straight from the input bytes.
        const QByteArrayView text
            = escaped ? QByteArrayView(unescaped) : QByteArrayView(start, m_p - start);
        ++m_p;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out = utf8(text);
        // Raw bytes that are not UTF-8 fail; escapes cannot cause this, as they are written
        // through appendUtf8.
        if (utf8.hasError())
            return fail(Texts::tr("a text in quotes is not UTF-8"));
        return true;
    }

    // What JSON5 adds to JSON's escapes, the backslash and `e` read: `\'`, `\v`, `\0`, `\xHH`, a
    // line end that continues the text on the next line, and any other character but a digit
    // standing for itself.
    bool json5Escape(char e, QByteArray &unescaped)
    {
        // Called with the cursor just past `e`; false makes the caller report `\e` as unknown.
        switch (e) {
        case 'v':
            unescaped.append('\v');
            return true;
        case '0':
            // `\0` followed by a digit, as in "\01", is refused.
            if (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                return false;
            unescaped.append('\0');
            return true;
        case 'x': {
            if (m_end - m_p < 2)
                return false;
            const int high = color::hexDigit(char16_t(uchar(m_p[0])));
            const int low = color::hexDigit(char16_t(uchar(m_p[1])));
            if (high < 0 || low < 0)
                return false;
            m_p += 2;
            // `\xHH` is a code point from U+0000 to U+00FF, so "\xE9" gives C3 A9.
            appendUtf8(unescaped, char32_t(high * 16 + low));
            return true;
        }
        // Backslash, CR and LF continue the text and count one line; backslash and a lone CR count
        // none, as skipSpace counts only line feeds.
        case '\r':
            // Lines are counted at their line feeds, as everywhere else.
            if (m_p != m_end && *m_p == '\n') {
                ++m_p;
                ++m_line;
            }
            return true;
        case '\n':
            ++m_line;
            return true;
        default:
            break;
        }
        // `\1` to `\9` are refused.
        if (e >= '1' && e <= '9')
            return false;
        // A continuation at U+2028 or U+2029, or a character escaped for no need: the bytes
        // of a character of several follow as they are.
        if (e == '\xE2' && m_end - m_p >= 2 && uchar(m_p[0]) == 0x80
            && (uchar(m_p[1]) == 0xA8 || uchar(m_p[1]) == 0xA9)) {
            m_p += 2;
            return true;
        }
        // Other control characters may not be escaped.
        if (uchar(e) < 0x20)
            return false;
        // "\q" gives "q"; for a multibyte character only its first byte is appended here, and its
        // following bytes are appended as plain bytes by the loop in string().
        unescaped.append(e);
        return true;
    }

    // The character where the parser stands, for a message: the whole UTF-8 sequence.
    QString quotedHere() const
    {
        // The lead byte and up to three continuation bytes, so a non-ASCII character is quoted
        // whole.
        qsizetype length = 1;
        while (length < 4 && m_p + length != m_end
            && (static_cast<unsigned char>(m_p[length]) & 0xC0) == 0x80)
            ++length;
        const QString text = QString::fromUtf8(m_p, length);
        return singleLine(text);
    }

    // The cursor; json5Number points it into a rebuilt copy for a moment.
    const char *m_p;
    const char *m_end;
    // One-based, counted at line feeds, and used for every error and for each value's line.
    qint64 m_line = 1;
    // Counts values across the whole parse, checked against JsonValueLimit.
    qsizetype m_values = 0;
    // Set by fail() and returned by parse() when it gets false.
    ReadError m_error;
    bool m_json5 = false;
    /** The line of a block comment that the text ends inside. */
    std::optional<qint64> m_unclosedComment;
};

} // namespace

// root is reset first so no earlier content is left in it; on an error it may hold a partly built
// tree, and the result is nullopt only on success.
std::optional<ReadError> parseJson(QByteArrayView bytes, JsonValue &root, JsonSyntax syntax)
{
    root = {};
    return Parser(bytes, syntax).parse(root);
}

} // namespace tintara::formats::detail
