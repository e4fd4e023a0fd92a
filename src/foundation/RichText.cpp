#include "foundation/RichText.h"

#include "foundation/Cp1252.h"
#include "foundation/SafeFile.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace {

enum class Kind
{
    Open,    // {
    Close,   // }
    Word,    // \name, \nameN, \name-N, with its delimiting blank when there is one
    Symbol,  // \x for a character x that is not a letter
    Hex,     // \'hh
    Text,    // one byte of text
    Ignored, // CR or LF in the source, which RTF does not show
};

struct Token
{
    qsizetype start = 0;
    qsizetype end = 0; // one past the last byte
    Kind kind = Kind::Text;
    QByteArray name; // of a word
    int param = 0;
    bool hasParam = false;
    bool delimited = false;  // a word ending in its blank
    unsigned char value = 0; // of a hex escape or a text byte; the symbol's character
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::vector<Token> tokenize(const QByteArray& rtf)
{
    std::vector<Token> tokens;
    const qsizetype n = rtf.size();
    const char* s = rtf.constData();
    qsizetype i = 0;
    while (i < n) {
        Token t;
        t.start = i;
        const char c = s[i];
        if (c == '{') {
            t.kind = Kind::Open;
            ++i;
        } else if (c == '}') {
            t.kind = Kind::Close;
            ++i;
        } else if (c == '\r' || c == '\n') {
            t.kind = Kind::Ignored;
            ++i;
        } else if (c != '\\') {
            t.kind = Kind::Text;
            t.value = static_cast<unsigned char>(c);
            ++i;
        } else if (i + 1 >= n) {
            // A lone backslash at the very end: kept as it is, shows nothing.
            t.kind = Kind::Symbol;
            t.value = 0;
            ++i;
        } else if (isLetter(s[i + 1])) {
            t.kind = Kind::Word;
            qsizetype j = i + 1;
            // Control words are at most 32 letters; a longer run is cut there.
            while (j < n && isLetter(s[j]) && j - (i + 1) < 32)
                ++j;
            t.name = QByteArray(s + i + 1, j - (i + 1));
            qsizetype k = j;
            bool negative = false;
            if (k < n && s[k] == '-' && k + 1 < n && isDigit(s[k + 1])) {
                negative = true;
                ++k;
            }
            long long value = 0;
            qsizetype digits = 0;
            while (k < n && isDigit(s[k]) && digits < 10) {
                value = value * 10 + (s[k] - '0');
                ++k;
                ++digits;
            }
            if (digits > 0) {
                t.hasParam = true;
                value =
                    std::clamp<long long>(negative ? -value : value, -2147483647LL, 2147483647LL);
                t.param = int(value);
                j = k;
            }
            if (j < n && s[j] == ' ') {
                t.delimited = true;
                ++j;
            }
            i = j;
            if (t.name == "bin" && t.hasParam && t.param > 0) {
                // Binary data: the count of raw bytes that follow, never past
                // the end of the source.
                i = std::min<qsizetype>(n, i + qsizetype(t.param));
            }
        } else if (s[i + 1] == '\'') {
            const int hi = i + 2 < n ? hexValue(s[i + 2]) : -1;
            const int lo = i + 3 < n ? hexValue(s[i + 3]) : -1;
            if (hi >= 0 && lo >= 0) {
                t.kind = Kind::Hex;
                t.value = static_cast<unsigned char>(hi * 16 + lo);
                i += 4;
            } else {
                // A broken escape shows nothing and is kept as written.
                t.kind = Kind::Symbol;
                t.value = '\'';
                i += 2;
            }
        } else {
            t.kind = Kind::Symbol;
            t.value = static_cast<unsigned char>(s[i + 1]);
            i += 2;
        }
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Groups whose text a reader never sees.
const std::set<QByteArray>& hiddenDestinations()
{
    static const std::set<QByteArray> names{
        "fonttbl",    "colortbl",
        "stylesheet", "info",
        "pict",       "object",
        "listtable",  "listoverridetable",
        "themedata",  "colorschememapping",
        "datastore",  "latentstyles",
        "rsidtbl",    "generator",
        "xmlnstbl",   "filetbl",
        "revtbl",     "header",
        "headerl",    "headerr",
        "headerf",    "footer",
        "footerl",    "footerr",
        "footerf",    "footnote",
        "fldinst",    "bkmkstart",
        "bkmkend",    "nonshppict",
        "shpinst",    "pgdsctbl",
        "author",     "operator",
        "title",      "subject",
        "keywords",   "comment",
        "doccomm",    "company",
        "creatim",    "revtim",
        "printim",    "buptim",
        "listtext",   "pntext",
        "pntxta",     "pntxtb",
        "mmathPr",    "xe",
        "tc",         "template",
    };
    return names;
}

// One character of the visible text, with the tokens it comes from.
struct Visible
{
    char32_t ch = 0;
    std::size_t firstToken = 0;
    std::size_t lastToken = 0;
};

struct Analysis
{
    std::vector<Token> tokens;
    std::vector<Visible> text;
    // Tokens outside hidden groups, by index.
    std::vector<bool> shown;
};

char32_t wordCharacter(const QByteArray& name, bool* isChar)
{
    static const std::map<QByteArray, char32_t> chars{
        {"par", U'\n'},           {"line", U'\n'},          {"sect", U'\n'},
        {"page", U'\n'},          {"row", U'\n'},           {"tab", U'\t'},
        {"cell", U'\t'},          {"emdash", U'\u2014'},    {"endash", U'\u2013'},
        {"bullet", U'\u2022'},    {"lquote", U'\u2018'},    {"rquote", U'\u2019'},
        {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'}, {"emspace", U' '},
        {"enspace", U' '},
    };
    const auto it = chars.find(name);
    *isChar = it != chars.end();
    return *isChar ? it->second : 0;
}

Analysis analyse(const QByteArray& rtf)
{
    Analysis a;
    a.tokens = tokenize(rtf);
    a.shown.assign(a.tokens.size(), false);

    struct State
    {
        bool hidden = false;
        int uc = 1;
    };
    std::vector<State> stack{State{}};
    bool groupStart = false;   // the token after "{"
    int fallbackLeft = 0;      // characters of a \uN fallback still to pass over
    bool afterUnicode = false; // the fallback belongs to the last character

    for (std::size_t i = 0; i < a.tokens.size(); ++i) {
        const Token& t = a.tokens[i];
        State& st = stack.back();
        if (t.kind == Kind::Open) {
            stack.push_back(stack.back());
            groupStart = true;
            fallbackLeft = 0;
            continue;
        }
        if (t.kind == Kind::Close) {
            if (stack.size() > 1)
                stack.pop_back();
            groupStart = false;
            fallbackLeft = 0;
            continue;
        }
        if (t.kind == Kind::Ignored)
            continue;
        if (groupStart) {
            groupStart = false;
            if ((t.kind == Kind::Symbol && t.value == '*') ||
                (t.kind == Kind::Word && hiddenDestinations().count(t.name))) {
                st.hidden = true;
            }
        }
        if (st.hidden)
            continue;
        a.shown[i] = true;

        if (fallbackLeft > 0 && (t.kind == Kind::Text || t.kind == Kind::Hex ||
                                 t.kind == Kind::Symbol || t.kind == Kind::Word)) {
            // The plain stand-in a reader that knows \u skips.
            --fallbackLeft;
            if (afterUnicode && !a.text.empty())
                a.text.back().lastToken = i;
            continue;
        }
        afterUnicode = false;

        auto add = [&](char32_t ch) { a.text.push_back(Visible{ch, i, i}); };
        switch (t.kind) {
        case Kind::Text:
            add(Cp1252::decodeByte(t.value).unicode());
            break;
        case Kind::Hex:
            add(Cp1252::decodeByte(t.value).unicode());
            break;
        case Kind::Symbol:
            if (t.value == '\\' || t.value == '{' || t.value == '}')
                add(t.value);
            else if (t.value == '~')
                add(U'\u00A0');
            else if (t.value == '_')
                add(U'-');
            break;
        case Kind::Word: {
            if (t.name == "uc" && t.hasParam) {
                st.uc = std::clamp(t.param, 0, 16);
            } else if (t.name == "u" && t.hasParam) {
                int code = t.param < 0 ? t.param + 65536 : t.param;
                if (code < 0 || code > 0xFFFF)
                    code = 0xFFFD;
                add(char32_t(code));
                fallbackLeft = st.uc;
                afterUnicode = true;
            } else {
                bool isChar = false;
                const char32_t ch = wordCharacter(t.name, &isChar);
                if (isChar)
                    add(ch);
            }
            break;
        }
        default:
            break;
        }
    }
    return a;
}

bool startsWordContinuation(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return false;
    const char c = chunk.front();
    return isLetter(c) || isDigit(c) || c == ' ' || c == '-';
}

// Puts the document together again: each token kept, replaced or left out, and
// texts inserted before tokens. Where a change puts text right after a control
// word that had no blank of its own, a blank is added so the word does not run
// on into the text.
class Rebuild
{
public:
    Rebuild(const QByteArray& rtf, const std::vector<Token>& tokens) : m_rtf(rtf), m_tokens(tokens)
    {
        m_replace.resize(tokens.size());
        m_action.assign(tokens.size(), Keep);
    }

    void replaceToken(std::size_t i, QByteArray bytes)
    {
        m_action[i] = Replace;
        m_replace[i] = std::move(bytes);
    }
    void deleteToken(std::size_t i) { m_action[i] = Delete; }
    void insertBefore(std::size_t i, const QByteArray& bytes) { m_before[i] += bytes; }

    QByteArray result() const
    {
        QByteArray out;
        out.reserve(m_rtf.size() + 256);
        bool changed = false;  // a change since the last emitted word
        bool openWord = false; // the output ends in a word without its blank
        auto putChunk = [&](const QByteArray& chunk, bool isChange) {
            if (chunk.isEmpty())
                return;
            if (openWord && (changed || isChange) && startsWordContinuation(chunk))
                out.append(' ');
            out.append(chunk);
            changed = false;
        };
        for (std::size_t i = 0; i <= m_tokens.size(); ++i) {
            const auto before = m_before.find(i);
            if (before != m_before.end()) {
                putChunk(before->second, true);
                openWord = false; // inserted texts end in a blank or a symbol
            }
            if (i == m_tokens.size())
                break;
            const Token& t = m_tokens[i];
            switch (m_action[i]) {
            case Keep:
                putChunk(m_rtf.mid(t.start, t.end - t.start), false);
                openWord = t.kind == Kind::Word && !t.delimited && t.name != "bin";
                break;
            case Replace:
                putChunk(m_replace[i], true);
                openWord = false;
                changed = true; // what follows a replacement is checked too
                break;
            case Delete:
                changed = true;
                break;
            }
        }
        return out;
    }

private:
    enum Action
    {
        Keep,
        Replace,
        Delete
    };
    const QByteArray& m_rtf;
    const std::vector<Token>& m_tokens;
    std::vector<Action> m_action;
    std::vector<QByteArray> m_replace;
    std::map<std::size_t, QByteArray> m_before;
};

} // namespace

RichText::RichText(QByteArray rtf) : m_rtf(std::move(rtf)) {}

void RichText::setRtf(QByteArray rtf)
{
    m_rtf = std::move(rtf);
}

bool RichText::LoadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    m_rtf = file.readAll();
    return true;
}

bool RichText::SaveFile(const QString& path, QString* error) const
{
    return SafeFile::write(path, m_rtf, error);
}

QString RichText::Text() const
{
    const Analysis a = analyse(m_rtf);
    QString text;
    text.reserve(qsizetype(a.text.size()));
    for (const Visible& v : a.text)
        text.append(QChar(char16_t(v.ch)));
    return text;
}

QByteArray RichText::escape(const QString& value)
{
    QByteArray out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == '\r' || c == '\n') {
            // CR LF, a lone CR and a lone LF are each one line break.
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == QLatin1Char('\n'))
                ++i;
            out.append("\\par ");
        } else if (c == '\t') {
            out.append("\\tab ");
        } else if (c == '\\' || c == '{' || c == '}') {
            out.append('\\');
            out.append(char(c));
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters have no place in a document's text.
        } else if (c < 0x80) {
            out.append(char(c));
        } else {
            const char byte = Cp1252::encodeChar(c);
            if (byte != '?') {
                out.append(QByteArrayLiteral("\\'") +
                           QByteArray::number(static_cast<unsigned char>(byte), 16)
                               .rightJustified(2, '0'));
            } else {
                // Beyond the code page: the Unicode escape with "?" for readers
                // that do not know it.
                out.append("\\u" + QByteArray::number(int(qint16(c))) + "?");
            }
        }
    }
    return out;
}

std::vector<int> RichText::Replace(const QList<Replacement>& replacements)
{
    std::vector<int> counts(std::size_t(replacements.size()), 0);
    const Analysis a = analyse(m_rtf);
    const std::size_t length = a.text.size();
    std::vector<bool> taken(length, false);

    struct Place
    {
        std::size_t at;
        std::size_t length;
        qsizetype replacement;
    };
    std::vector<Place> places;

    for (qsizetype r = 0; r < replacements.size(); ++r) {
        const QString& key = replacements[r].key;
        const std::size_t keyLength = std::size_t(key.size());
        if (keyLength == 0 || keyLength > length)
            continue;
        for (std::size_t at = 0; at + keyLength <= length;) {
            bool match = true;
            for (std::size_t k = 0; k < keyLength; ++k) {
                if (taken[at + k] || a.text[at + k].ch != char32_t(key[qsizetype(k)].unicode())) {
                    match = false;
                    break;
                }
            }
            if (!match) {
                ++at;
                continue;
            }
            std::fill(taken.begin() + qsizetype(at), taken.begin() + qsizetype(at + keyLength),
                      true);
            places.push_back(Place{at, keyLength, r});
            ++counts[std::size_t(r)];
            at += keyLength;
            if (replacements[r].firstOnly)
                break;
        }
    }
    if (places.empty())
        return counts;

    Rebuild rebuild(m_rtf, a.tokens);
    for (const Place& p : places) {
        const Visible& first = a.text[p.at];
        rebuild.replaceToken(first.firstToken, escape(replacements[p.replacement].value));
        for (std::size_t t = first.firstToken + 1; t <= first.lastToken; ++t)
            rebuild.deleteToken(t);
        for (std::size_t k = 1; k < p.length; ++k) {
            const Visible& v = a.text[p.at + k];
            for (std::size_t t = v.firstToken; t <= v.lastToken; ++t) {
                // A text byte belongs to one character; the groups and control
                // words between the characters of a word stay where they are.
                rebuild.deleteToken(t);
            }
        }
    }
    m_rtf = rebuild.result();
    return counts;
}

void RichText::SetParagraphIndents(int leftTwips, int rightTwips)
{
    const Analysis a = analyse(m_rtf);
    const QByteArray indents =
        "\\li" + QByteArray::number(leftTwips) + "\\ri" + QByteArray::number(rightTwips) + " ";
    Rebuild rebuild(m_rtf, a.tokens);
    bool pardSeen = false;
    const std::size_t firstVisible = a.text.empty() ? a.tokens.size() : a.text.front().firstToken;
    for (std::size_t i = 0; i < a.tokens.size(); ++i) {
        const Token& t = a.tokens[i];
        if (!a.shown[i] || t.kind != Kind::Word)
            continue;
        if (t.name == "pard") {
            pardSeen = pardSeen || i < firstVisible;
            rebuild.insertBefore(i + 1, indents);
        } else if (t.name == "li" || t.name == "ri" || t.name == "lin" || t.name == "rin") {
            rebuild.deleteToken(i);
        }
    }
    if (!pardSeen && firstVisible < a.tokens.size())
        rebuild.insertBefore(firstVisible, indents);
    m_rtf = rebuild.result();
}
