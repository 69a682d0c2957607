#include "core/base/ChaveFonetica.h"

#include <QVarLengthArray>

// The rules run in place on one buffer, each a pass over the text: the key
// is computed for every name saved and searched, so no pass may allocate.
namespace {

using TBuffer = QVarLengthArray<char16_t, 128>;

bool Vogal(char16_t c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

void Troca(TBuffer& t, char16_t p_De, char16_t p_Para)
{
    for (char16_t& c : t)
        if (c == p_De)
            c = p_Para;
}

// Every p_De (left to right, not overlapping) becomes p_Para, which is
// never longer.
template <size_t NDe, size_t NPara>
void Substitui(TBuffer& t, const char16_t (&p_De)[NDe], const char16_t (&p_Para)[NPara])
{
    constexpr qsizetype de = NDe - 1, para = NPara - 1;
    const qsizetype n = t.size();
    qsizetype l = 0, e = 0;
    while (l < n) {
        if (l + de <= n && t[l] == p_De[0] && std::equal(p_De, p_De + de, t.data() + l)) {
            for (qsizetype i = 0; i < para; ++i)
                t[e++] = p_Para[i];
            l += de;
        } else {
            t[e++] = t[l++];
        }
    }
    t.resize(e);
}

void Remove(TBuffer& t, qsizetype p)
{
    t.remove(p);
}

}  // namespace

QString ChaveFonetica(const QString& p_Nome)
{
    // Blanks and control characters off both ends.
    const char16_t* d = reinterpret_cast<const char16_t*>(p_Nome.utf16());
    qsizetype inicio = 0, fim = p_Nome.size();
    while (inicio < fim && d[inicio] <= 0x20)
        ++inicio;
    while (fim > inicio && d[fim - 1] <= 0x20)
        --fim;
    TBuffer t(d + inicio, d + fim);

    // Doubled characters: two become one, three two, four two.
    {
        const qsizetype n = t.size();
        for (qsizetype p = 0; p < n; ++p)
            if (p + 1 < t.size() && t[p] == t[p + 1])
                Remove(t, p);
    }

    Troca(t, u'W', u'V');
    if (t.size() > 1 && t[0] == u'U' && Vogal(t[1]))
        t[0] = u'V';
    Substitui(t, u"INGTON", u"INTON");
    Troca(t, u'Y', u'I');
    if (t.size() > 1 && t[0] == u'C' && (t[1] == u'E' || t[1] == u'I'))
        t[0] = u'S';
    Troca(t, u'K', u'C');
    // PH, SCH, CH, BT, GN and SH in one pass: none of their results starts
    // or completes another, and SCH is tried before CH and SH as it comes first.
    {
        const qsizetype n = t.size();
        qsizetype l = 0, e = 0;
        const auto em = [&](qsizetype i, char16_t c) { return i < n && t[i] == c; };
        while (l < n) {
            const char16_t c = t[l];
            if (c == u'P' && em(l + 1, u'H')) {
                t[e++] = u'F';
                l += 2;
            } else if (c == u'S' && em(l + 1, u'C') && em(l + 2, u'H')) {
                t[e++] = u'X';
                l += 3;
            } else if ((c == u'C' || c == u'S') && em(l + 1, u'H')) {
                t[e++] = u'X';
                l += 2;
            } else if (c == u'B' && em(l + 1, u'T')) {
                t[e++] = u'T';
                l += 2;
            } else if (c == u'G' && em(l + 1, u'N')) {
                t[e++] = u'N';
                l += 2;
            } else {
                t[e++] = t[l++];
            }
        }
        t.resize(e);
    }

    // Z before a blank sounds as S (a final Z stays); S between vowels
    // sounds as Z unless an N follows the second vowel. One pass serves
    // both: neither change makes or breaks a vowel, an N or a blank.
    for (qsizetype p = 0; p < t.size(); ++p) {
        if (t[p] == u'Z' && p + 1 < t.size() && t[p + 1] == u' ')
            t[p] = u'S';
        else if (t[p] == u'S' && p > 0 && p + 1 < t.size() && Vogal(t[p - 1]) && Vogal(t[p + 1]) &&
                 !(p + 2 < t.size() && t[p + 2] == u'N'))
            t[p] = u'Z';
    }

    // A silent H at the start of a word (never the text's last character).
    {
        const qsizetype n = t.size();
        for (qsizetype p = 0; p < n; ++p)
            if (p < t.size() - 1 && t[p] == u'H' && (p == 0 || t[p - 1] == u' '))
                Remove(t, p);
    }

    if (t.size() >= 2 && t[0] == u'Q' && t[1] == u'U') {
        Remove(t, 1);
        t[0] = u'C';
    }
    Substitui(t, u"TH", u"T");

    // Only a vowel that begins the whole text survives: each vowel in turn is
    // removed and put back only when it was the first character, which is
    // the same as keeping the first character and dropping every other vowel.
    qsizetype e = t.isEmpty() ? 0 : 1;
    for (qsizetype l = 1; l < t.size(); ++l)
        if (!Vogal(t[l]))
            t[e++] = t[l];
    t.resize(e);

    qsizetype a = 0, b = t.size();
    while (a < b && QChar::isSpace(t[a]))
        ++a;
    while (b > a && QChar::isSpace(t[b - 1]))
        --b;
    return QString(reinterpret_cast<const QChar*>(t.data() + a), b - a);
}
