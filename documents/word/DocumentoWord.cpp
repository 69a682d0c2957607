/*
 * Fills in and reshapes a Word document held as the XML parts of a DOCX package. Substitui only
 * queues marker replacements; AplicaPendentes writes them in one pass over the body and the
 * headers, and the methods that search, read or reshape the text call it first, so they work on
 * the replaced text. Word may spread one marker over several w:t elements, so TParagrafo joins a
 * paragraph's text into one string, maps positions back to the elements and cuts runs where an
 * image, a table or a format goes in. Grava flushes the queue before saving.
 */
#include "documents/word/DocumentoWord.h"

#include <QBuffer>
#include <QRegularExpression>

#include <functional>

namespace {

const QString ParteDocumento = QStringLiteral("word/document.xml");
// The content type of the main part is what marks a package as a plain document rather than a
// template; TornaDocumento writes this one.
const char* const TipoDocumento = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const char* const RelCabecalho = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
const char* const RelRodape = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
const char* const RelImagem = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

QString Texto(pugi::xml_node p_No)
{
    return QString::fromUtf8(p_No.text().get());
}

void DefineTexto(pugi::xml_node p_T, const QString& p_Texto)
{
    p_T.text().set(p_Texto.toUtf8().constData());
    // Without xml:space="preserve" Word drops blanks at the ends of a w:t, and a text split
    // between two elements would lose the space between its words.
    if (!p_T.attribute("xml:space"))
        p_T.append_attribute("xml:space") = "preserve";
}

// Whether the text holds a line break of any kind (CR, LF or vertical tab).
bool TemQuebra(const QString& p_Texto)
{
    for (const QChar c : p_Texto)
        if (c == u'\r' || c == u'\n' || c == u'\v')
            return true;
    return false;
}

bool Nome(pugi::xml_node p_No, const char* p_Nome)
{
    // Names are compared with their prefix as written, since pugixml does not resolve namespaces;
    // the parts must use the customary w: prefix.
    return qstrcmp(p_No.name(), p_Nome) == 0;
}

// The text of one paragraph as its w:t elements give it, in document order,
// without the paragraphs nested in it (text boxes), which are paragraphs of
// their own.
struct TParagrafo {
    // One w:t and the range [inicio, inicio + tamanho) it fills in texto. The ranges follow one
    // another without gaps; for example "Nome: #NO" and "ME#" give (0, 9) and (9, 3). An element
    // without text keeps a segment of size 0.
    struct TSegmento {
        pugi::xml_node t;
        qsizetype inicio = 0;
        qsizetype tamanho = 0;
    };
    // A pugixml node is a handle: copying it does not copy the element, and it goes dead once the
    // element is removed from the tree.
    pugi::xml_node p;
    QString texto;
    std::vector<TSegmento> segmentos;

    explicit TParagrafo(pugi::xml_node p_P)
        : p(p_P)
    {
        Coleta();
    }

    // Reads the paragraph again from the XML. It must run after a change that adds, splits or
    // refills w:t elements outside AtualizaTexto, or positions in texto would point at the wrong
    // elements. Breaks and tabs add no character, so "A", a w:br and "B" read as "AB".
    void Coleta()
    {
        texto.clear();
        segmentos.clear();
        std::function<void(pugi::xml_node)> visita = [&](pugi::xml_node n) {
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element)
                    continue;
                if (Nome(c, "w:p"))
                    continue;
                if (Nome(c, "w:t")) {
                    const QString s = Texto(c);
                    // The start is the length gathered so far, so the segment has to be stored
                    // before its text is appended.
                    segmentos.push_back({c, texto.size(), s.size()});
                    texto += s;
                } else
                    visita(c);
            }
        };
        visita(p);
    }

    // The segment holding the character at p_Pos; for the end of the text
    // the last segment.
    int SegmentoDe(qsizetype p_Pos) const
    {
        // The strict comparison passes over empty segments, so the answer is the element that
        // really contains the character. With (0, 9) and (9, 3), position 8 gives segment 0 and
        // position 9 gives segment 1.
        for (size_t i = 0; i < segmentos.size(); ++i)
            if (p_Pos < segmentos[i].inicio + segmentos[i].tamanho)
                return static_cast<int>(i);
        // The answer is -1 when the paragraph has no w:t at all.
        return segmentos.empty() ? -1 : static_cast<int>(segmentos.size()) - 1;
    }

    // Replaces the characters [a, b) by the text, written into the element
    // of the first character so it keeps that character's format.
    void Substitui(qsizetype a, qsizetype b, const QString& p_Novo)
    {
        // Expects a < b, because b - 1 names the last character replaced. With "Nome: #NO" and
        // "ME#", replacing [6, 12) by "Ana" finds segments 0 and 1; the first element becomes
        // "Nome: Ana" and the second becomes empty.
        const int s1 = SegmentoDe(a);
        const int s2 = SegmentoDe(b - 1);
        if (s1 < 0)
            return;
        const auto& g1 = segmentos[static_cast<size_t>(s1)];
        const QString t1 = Texto(g1.t);
        const QString antes = t1.left(a - g1.inicio);
        QString depois;
        if (s1 == s2)
            depois = t1.mid(b - g1.inicio);
        else {
            // Elements wholly inside the range are emptied, not removed, so the handles in
            // segmentos stay valid and their runs keep whatever else they contain.
            for (int i = s1 + 1; i < s2; ++i)
                DefineTexto(segmentos[static_cast<size_t>(i)].t, QString());
            const auto& g2 = segmentos[static_cast<size_t>(s2)];
            // What follows the range stays in its own element and so keeps its own format.
            DefineTexto(g2.t, Texto(g2.t).mid(b - g2.inicio));
        }
        // The pair CR LF comes first in the pattern, so it counts as one break and not as two.
        // TemQuebra spares the split for the common text of one line.
        static const QRegularExpression fimLinha(QStringLiteral("\r\n|\r|\n|\v"));
        const QStringList linhas = TemQuebra(p_Novo) ? p_Novo.split(fimLinha) : QStringList();
        if (linhas.size() <= 1) {
            DefineTexto(g1.t, antes + p_Novo + depois);
            // A long paragraph with many markers is not walked again for each replacement; only
            // when AtualizaTexto refuses does control reach Coleta below.
            if (AtualizaTexto(s1, s2, a, b, p_Novo))
                return;
        } else {
            // Word does not show a line feed inside w:t as a new line, so each further line gets a
            // w:br and a w:t of its own in the same run and shares its format. "A\nB" becomes "A",
            // a break, and "B" followed by the rest of the element.
            DefineTexto(g1.t, antes + linhas.first());
            pugi::xml_node apos = g1.t;
            pugi::xml_node run = g1.t.parent();
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                apos = run.insert_child_after("w:br", apos);
                apos = run.insert_child_after("w:t", apos);
                DefineTexto(apos, linhas[i] + (i == linhas.size() - 1 ? depois : QString()));
            }
        }
        Coleta();
    }

    // After [a, b) of one line became p_Novo: the text and the segments
    // follow without reading the paragraph again. False when the text could
    // not come back from the document as it went in (a NUL or a lone half of
    // a surrogate pair), and the paragraph must be read again.
    bool AtualizaTexto(int s1, int s2, qsizetype a, qsizetype b, const QString& p_Novo)
    {
        // The test looks at one UTF-16 unit at a time, so a valid surrogate pair also leads to a
        // new reading, which costs time but gives the same text.
        for (const QChar c : p_Novo)
            if (c.isNull() || c.isSurrogate())
                return false;
        // The difference is signed: putting "Ana" in place of "#NOME#" gives 3 - 6 = -3, and the
        // later segments move back by three.
        const qsizetype diferenca = p_Novo.size() - (b - a);
        auto& g1 = segmentos[static_cast<size_t>(s1)];
        if (s1 == s2)
            g1.tamanho += diferenca;
        else {
            auto& g2 = segmentos[static_cast<size_t>(s2)];
            // The old end must be kept before g2.inicio changes, because b is still counted in the
            // old text. In the example the end is 12, the first segment becomes 6 + 3 = 9 long,
            // and the second starts at 9 with size 12 - 12 = 0.
            const qsizetype fimG2 = g2.inicio + g2.tamanho;
            g1.tamanho = (a - g1.inicio) + p_Novo.size();
            // The emptied elements between the two ends keep their place in the list, with size 0
            // right after the first segment.
            for (int i = s1 + 1; i < s2; ++i) {
                segmentos[static_cast<size_t>(i)].inicio = g1.inicio + g1.tamanho;
                segmentos[static_cast<size_t>(i)].tamanho = 0;
            }
            g2.inicio = g1.inicio + g1.tamanho;
            g2.tamanho = fimG2 - b;
        }
        for (size_t i = static_cast<size_t>(s2) + 1; i < segmentos.size(); ++i)
            segmentos[i].inicio += diferenca;
        texto.replace(a, b - a, p_Novo);
        return true;
    }

    // Removes [a, b) and splits the run there: answers a new empty run
    // standing between what came before and what came after.
    pugi::xml_node Corta(qsizetype a, qsizetype b)
    {
        // After the removal both sides of the cut meet at position a.
        Substitui(a, b, QString());
        int s = -1;
        // Unlike SegmentoDe, the comparison includes the end of a segment, so a cut at the end of
        // the text or between two elements belongs to the earlier one.
        for (size_t i = 0; i < segmentos.size(); ++i)
            if (a <= segmentos[i].inicio + segmentos[i].tamanho) {
                s = static_cast<int>(i);
                break;
            }
        // A paragraph without w:t has nowhere to cut, and the caller gets an empty node.
        if (s < 0)
            return {};
        const auto g = segmentos[static_cast<size_t>(s)];
        pugi::xml_node run = g.t.parent();
        if (!Nome(run, "w:r"))
            return run.parent().insert_child_after("w:r", run);
        const QString t = Texto(g.t);
        const qsizetype o = a - g.inicio;
        // The position of the w:t among the run's children finds its twin in the copy, since
        // handles into the original do not lead there.
        int indice = 0;
        for (pugi::xml_node c = run.first_child(); c != g.t; c = c.next_sibling())
            ++indice;
        pugi::xml_node copia = run.parent().insert_copy_after(run, run);
        // The original keeps what stands before the cut, the copy the rest.
        for (pugi::xml_node c = g.t.next_sibling(); c;) {
            // The next sibling is read before the removal, because a removed node can no longer be
            // asked for it.
            pugi::xml_node prox = c.next_sibling();
            run.remove_child(c);
            c = prox;
        }
        DefineTexto(g.t, t.left(o));
        pugi::xml_node tc = copia.first_child();
        for (int i = 0; i < indice; ++i)
            tc = tc.next_sibling();
        for (pugi::xml_node c = copia.first_child(); c != tc;) {
            pugi::xml_node prox = c.next_sibling();
            // The copy loses what stood before the cut except w:rPr, so the text after the cut
            // keeps the format it had.
            if (!Nome(c, "w:rPr"))
                copia.remove_child(c);
            c = prox;
        }
        DefineTexto(tc, t.mid(o));
        // Inserted right after the original, the new run lands before the copy. Cutting [6, 12)
        // from "Nome: #NOME# fim" leaves "Nome: ", the empty run and " fim". The new run has no
        // w:rPr; a caller that wants a format must add it.
        pugi::xml_node novo = run.parent().insert_child_after("w:r", run);
        Coleta();
        return novo;
    }
};

// Lists the paragraphs at every depth, those in table cells and text boxes included, an outer one
// before those nested in it. The list is complete before the caller starts, so paragraphs inserted
// during its loop are not visited.
std::vector<pugi::xml_node> Paragrafos(pugi::xml_node p_Raiz)
{
    std::vector<pugi::xml_node> r;
    std::function<void(pugi::xml_node)> visita = [&](pugi::xml_node n) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            if (Nome(c, "w:p"))
                r.push_back(c);
            visita(c);
        }
    };
    visita(p_Raiz);
    return r;
}

QChar Fechamento(QChar p_Abre)
{
    if (p_Abre == QLatin1Char('<'))
        return QLatin1Char('>');
    if (p_Abre == QLatin1Char('('))
        return QLatin1Char(')');
    // Signs other than the two brackets close with themselves, as in #NOME#.
    return p_Abre;
}

// AplicaNaParte starts a comparison at these signs alone, so a queued marker that begins with
// another character finds no match there.
bool Abertura(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('#') || c == QLatin1Char('+') || c == QLatin1Char('!')
           || c == QLatin1Char('@') || c == QLatin1Char('(');
}

// The key of a marker into p_Chave, whose room is kept from call to call.
void ChaveEm(QString& p_Chave, QStringView p_Marcador)
{
    // The result must equal that of Chave for the same text, because one builds the map's keys and
    // the other looks them up. "#Nome#" becomes "#nome#" in both; a change to the folding has to
    // be made in both.
    p_Chave.resize(p_Marcador.size());
    char16_t* c = reinterpret_cast<char16_t*>(p_Chave.data());
    for (qsizetype i = 0; i < p_Marcador.size(); ++i) {
        const char16_t u = p_Marcador[i].unicode();
        if (u >= 0x80) {
            // One character beyond ASCII sends the whole marker through Qt's case folding, which
            // replaces what was already written.
            p_Chave = p_Marcador.toString().toCaseFolded();
            return;
        }
        c[i] = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    }
}

QString Chave(const QString& p_Marcador)
{
    // Markers are nearly always plain ASCII: folded here without the
    // general case tables.
    qsizetype primeira = -1;
    for (qsizetype i = 0; i < p_Marcador.size(); ++i) {
        const char16_t u = p_Marcador[i].unicode();
        // The same limit as in ChaveEm, so that a marker such as "#MÃE#" gets the same key on both
        // sides.
        if (u >= 0x80)
            return p_Marcador.toCaseFolded();
        if (primeira < 0 && u >= u'A' && u <= u'Z')
            primeira = i;
    }
    if (primeira < 0)
        return p_Marcador;
    QString chave = p_Marcador;
    // The non-const data() detaches the copy, so the caller's string keeps its capitals.
    char16_t* c = reinterpret_cast<char16_t*>(chave.data());
    for (qsizetype i = primeira; i < chave.size(); ++i)
        if (c[i] >= u'A' && c[i] <= u'Z')
            c[i] = char16_t(c[i] + (u'a' - u'A'));
    return chave;
}

pugi::xml_node Corpo(pugi::xml_document* p_Doc)
{
    // p_Doc must not be null. Abre refuses a file without the main part, so the document's methods
    // rely on a successful Abre.
    return p_Doc->child("w:document").child("w:body");
}

// Every w:sectPr of the body in document order, the body's own last.
std::vector<pugi::xml_node> PropriedadesSecoes(pugi::xml_node p_Corpo)
{
    std::vector<pugi::xml_node> r;
    // In WordprocessingML a section's properties stand in the last paragraph of that section; the
    // final section has its own directly under the body.
    for (pugi::xml_node p : Paragrafos(p_Corpo))
        if (pugi::xml_node s = p.child("w:pPr").child("w:sectPr"))
            r.push_back(s);
    if (pugi::xml_node s = p_Corpo.child("w:sectPr"))
        r.push_back(s);
    return r;
}

// The text of the paragraphs of a node, one line each.
QString TextoDe(pugi::xml_node p_Raiz)
{
    // Here breaks and tabs do become characters, unlike in TParagrafo::texto, so a position found
    // in this text must not be used with TParagrafo. An empty node gives an empty string.
    QStringList linhas;
    for (pugi::xml_node p : Paragrafos(p_Raiz)) {
        QString linha;
        std::function<void(pugi::xml_node)> visita = [&](pugi::xml_node n) {
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element || Nome(c, "w:p"))
                    continue;
                if (Nome(c, "w:t"))
                    linha += Texto(c);
                else if (Nome(c, "w:br"))
                    linha += QLatin1Char('\n');
                else if (Nome(c, "w:tab"))
                    linha += QLatin1Char('\t');
                else
                    visita(c);
            }
        };
        visita(p);
        linhas << linha;
    }
    return linhas.join(QLatin1Char('\n'));
}

pugi::xml_node GaranteFilho(pugi::xml_node p_Pai, const char* p_Nome, bool p_NoInicio = false)
{
    if (pugi::xml_node c = p_Pai.child(p_Nome))
        return c;
    // The place matters only when the child is created; w:pPr and w:rPr must be the first child of
    // their parent, which is what p_NoInicio is for.
    return p_NoInicio ? p_Pai.prepend_child(p_Nome) : p_Pai.append_child(p_Nome);
}

void DefineVal(pugi::xml_node p_No, const char* p_Valor)
{
    if (pugi::xml_attribute a = p_No.attribute("w:val"))
        a.set_value(p_Valor);
    else
        p_No.append_attribute("w:val") = p_Valor;
}

// A child element placed where the schema's sequence wants it among the
// children already there.
pugi::xml_node FilhoNaOrdem(pugi::xml_node p_Pai, const char* p_Nome, std::initializer_list<const char*> p_Ordem)
{
    if (pugi::xml_node c = p_Pai.child(p_Nome))
        return c;
    // p_Nome must be one of the names in p_Ordem. For w:b (2 in OrdemRPr) in a w:rPr holding
    // w:rFonts (1) and w:sz (23), the first is passed over and w:b goes in before w:sz.
    int meu = 0, i = 0;
    for (const char* n : p_Ordem) {
        if (qstrcmp(n, p_Nome) == 0)
            meu = i;
        ++i;
    }
    for (pugi::xml_node c = p_Pai.first_child(); c; c = c.next_sibling()) {
        // A child that is not in the list keeps -1 and is passed over.
        int dele = -1;
        i = 0;
        for (const char* n : p_Ordem) {
            if (Nome(c, n))
                dele = i;
            ++i;
        }
        if (dele > meu)
            return p_Pai.insert_child_before(p_Nome, c);
    }
    return p_Pai.append_child(p_Nome);
}

// The sequence of the names is what FilhoNaOrdem works by, so moving one here moves where that
// element is written.
const std::initializer_list<const char*> OrdemRPr = {
    "w:rStyle", "w:rFonts", "w:b",     "w:bCs",   "w:i",      "w:iCs",   "w:caps",     "w:smallCaps", "w:strike",
    "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish",
    "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs", "w:highlight", "w:u",
    "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs", "w:em", "w:lang",
    "w:eastAsianLayout", "w:specVanish", "w:oMath"};
// The paragraph's counterpart of OrdemRPr, used to place w:jc among the other settings.
const std::initializer_list<const char*> OrdemPPr = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
    "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
    "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
    "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};

// The w:pPr of a paragraph, made as its first child when missing.
pugi::xml_node PropriedadesParagrafo(pugi::xml_node p_P)
{
    return GaranteFilho(p_P, "w:pPr", true);
}

// Splits a paragraph at an empty run made by TParagrafo::Corta: the runs
// after it go to a new paragraph following this one, which also takes the
// section ending here. Answers the new paragraph.
pugi::xml_node DivideParagrafo(pugi::xml_node p_P, pugi::xml_node p_Corte)
{
    // The cut may lie deeper, for instance inside a hyperlink, while only direct children of the
    // paragraph can be moved; this climbs to the child that contains it.
    pugi::xml_node topo = p_Corte;
    while (topo.parent() != p_P)
        topo = topo.parent();
    pugi::xml_node segundo = p_P.parent().insert_child_after("w:p", p_P);
    // The settings are copied before the runs arrive, which keeps w:pPr first. The copy is taken
    // while w:sectPr is still there and the original then loses it, so the section ends after the
    // second half and not in the middle.
    if (pugi::xml_node ppr = p_P.child("w:pPr")) {
        pugi::xml_node copia = segundo.append_copy(ppr);
        if (pugi::xml_node s = ppr.child("w:sectPr"))
            ppr.remove_child(s);
        (void)copia;
    }
    for (pugi::xml_node c = topo.next_sibling(); c;) {
        // The move gives the node new siblings, so the next one is read beforehand.
        pugi::xml_node prox = c.next_sibling();
        segundo.append_move(c);
        c = prox;
    }
    // The empty run has served as a mark and goes; the caller's handle to it is dead from here on.
    p_Corte.parent().remove_child(p_Corte);
    return segundo;
}

// Text width of the section in twentieths of a point.
int LarguraTexto(pugi::xml_node p_Secao)
{
    // With an empty node the defaults apply: 11906 - 1134 - 1134 = 9638. The floor of 1000 keeps
    // the width positive when the margins exceed the page.
    const int largura = p_Secao.child("w:pgSz").attribute("w:w").as_int(11906);
    const int esquerda = p_Secao.child("w:pgMar").attribute("w:left").as_int(1134);
    const int direita = p_Secao.child("w:pgMar").attribute("w:right").as_int(1134);
    return std::max(1000, largura - esquerda - direita);
}

void InsereTipoSecao(pugi::xml_node p_Secao, const char* p_Tipo)
{
    if (pugi::xml_node t = p_Secao.child("w:type")) {
        DefineVal(t, p_Tipo);
        return;
    }
    // The schema wants w:type after the header and footer references and the note settings, so it
    // goes before the first child that is none of these.
    pugi::xml_node antes;
    for (pugi::xml_node c = p_Secao.first_child(); c; c = c.next_sibling()) {
        if (Nome(c, "w:headerReference") || Nome(c, "w:footerReference") || Nome(c, "w:footnotePr")
            || Nome(c, "w:endnotePr"))
            continue;
        antes = c;
        break;
    }
    pugi::xml_node t = antes ? p_Secao.insert_child_before("w:type", antes) : p_Secao.append_child("w:type");
    DefineVal(t, p_Tipo);
}

}  // namespace

// ---- Tables -------------------------------------------------------------

pugi::xml_node TTabelaWord::Celula(int p_Linha, int p_Coluna) const
{
    // Rows and columns count from 1, and only direct rows and cells are counted, so a nested table
    // does not shift them. A cell spanning several grid columns counts as one. Out of range gives
    // an empty node, which the callers test or let pass.
    int l = 0;
    for (pugi::xml_node tr : m_No.children("w:tr"))
        if (++l == p_Linha) {
            int c = 0;
            for (pugi::xml_node tc : tr.children("w:tc"))
                if (++c == p_Coluna)
                    return tc;
        }
    return {};
}

int TTabelaWord::Linhas() const
{
    int n = 0;
    for (pugi::xml_node tr : m_No.children("w:tr")) {
        (void)tr;
        ++n;
    }
    return n;
}

int TTabelaWord::Colunas(int p_Linha) const
{
    // Rows may differ in their number of cells, so the count is for the given row, with 0 for a
    // row that does not exist.
    int l = 0;
    for (pugi::xml_node tr : m_No.children("w:tr"))
        if (++l == p_Linha) {
            int n = 0;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                (void)tc;
                ++n;
            }
            return n;
        }
    return 0;
}

QString TTabelaWord::TextoCelula(int p_Linha, int p_Coluna) const
{
    // A cell outside the table reads as empty text, while the methods that change a single cell
    // throw.
    return TextoDe(Celula(p_Linha, p_Coluna));
}

void TTabelaWord::AcrescentaTexto(int p_Linha, int p_Coluna, const QString& p_Texto)
{
    pugi::xml_node tc = Celula(p_Linha, p_Coluna);
    if (!tc)
        throw std::out_of_range("célula fora da tabela");
    // The loop leaves the last paragraph of the cell in p; the text goes behind what is already
    // there.
    pugi::xml_node p;
    for (pugi::xml_node c : tc.children("w:p"))
        p = c;
    if (!p)
        p = tc.append_child("w:p");
    // The new run has no format of its own and shows the paragraph's, so FormataTextoCelula or
    // FormataCelulas has to come after the text.
    pugi::xml_node r = p.append_child("w:r");
    static const QRegularExpression fimLinha(QStringLiteral("\r\n|\r|\n|\v"));
    // Splitting gives at least one piece, so an empty text still adds a run with an empty w:t.
    const QStringList linhas = p_Texto.split(fimLinha);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0)
            r.append_child("w:br");
        DefineTexto(r.append_child("w:t"), linhas[i]);
    }
}

void TTabelaWord::DefineBorda(int p_Linha, int p_Coluna, TBorda p_Borda)
{
    Linha(BordaCelula(p_Linha, p_Coluna, p_Borda), "single");
}

void TTabelaWord::RemoveBorda(int p_Linha, int p_Coluna, TBorda p_Borda)
{
    // An explicit "nil" hides the line even where the table's own borders would draw one; deleting
    // the element would let those show again.
    Linha(BordaCelula(p_Linha, p_Coluna, p_Borda), "nil");
}

bool TTabelaWord::TemBorda(int p_Linha, int p_Coluna, TBorda p_Borda) const
{
    // Looks at the border set on the cell itself; a line that comes from the table's borders is
    // not reported.
    pugi::xml_node b =
        Celula(p_Linha, p_Coluna).child("w:tcPr").child("w:tcBorders").child(NomeBorda(p_Borda));
    return b && qstrcmp(b.attribute("w:val").value(), "single") == 0;
}

void TTabelaWord::DefineBordasExternas()
{
    pugi::xml_node bordas = BordasTabela();
    // The inner lines set for the whole table go as well, leaving just the frame; borders set on
    // single cells are not touched.
    bordas.remove_children();
    for (const char* lado : {"w:top", "w:left", "w:bottom", "w:right"})
        Linha(bordas.append_child(lado), "single");
}

void TTabelaWord::FormataTextoCelula(int p_Linha, int p_Coluna, int p_TamanhoFonte, bool p_Negrito)
{
    pugi::xml_node tc = Celula(p_Linha, p_Coluna);
    if (!tc)
        throw std::out_of_range("célula fora da tabela");
    // Word stores font sizes in half points, so 10 points become "20"; w:szCs carries the same
    // size for complex scripts.
    const std::string meiosPontos = std::to_string(p_TamanhoFonte * 2);
    for (pugi::xml_node p : tc.children("w:p"))
        for (pugi::xml_node r : p.children("w:r")) {
            pugi::xml_node rPr = GaranteFilho(r, "w:rPr", true);
            // False adds nothing and leaves a bold already there in place.
            if (p_Negrito)
                FilhoNaOrdem(rPr, "w:b", OrdemRPr);
            for (const char* n : {"w:sz", "w:szCs"}) {
                pugi::xml_node sz = FilhoNaOrdem(rPr, n, OrdemRPr);
                sz.remove_attributes();
                sz.append_attribute("w:val") = meiosPontos.c_str();
            }
        }
}

const char* TTabelaWord::NomeBorda(TBorda p_Borda)
{
    switch (p_Borda) {
    case TBorda::Inferior: return "w:bottom";
    case TBorda::Direita: return "w:right";
    case TBorda::Superior: return "w:top";
    case TBorda::Esquerda: return "w:left";
    }
    return "w:bottom";
}

pugi::xml_node TTabelaWord::BordaCelula(int p_Linha, int p_Coluna, TBorda p_Borda)
{
    pugi::xml_node tc = Celula(p_Linha, p_Coluna);
    if (!tc)
        throw std::out_of_range("célula fora da tabela");
    // Missing parents are made on the way, so asking for a border here changes the document;
    // TemBorda reads along its own path for that reason.
    pugi::xml_node tcPr = GaranteFilho(tc, "w:tcPr", true);
    pugi::xml_node bordas = tcPr.child("w:tcBorders");
    if (!bordas) {
        // After the width, span and merge settings, before shading and the rest.
        pugi::xml_node antes;
        for (pugi::xml_node c = tcPr.first_child(); c; c = c.next_sibling())
            if (!Nome(c, "w:cnfStyle") && !Nome(c, "w:tcW") && !Nome(c, "w:gridSpan") && !Nome(c, "w:hMerge")
                && !Nome(c, "w:vMerge")) {
                antes = c;
                break;
            }
        bordas = antes ? tcPr.insert_child_before("w:tcBorders", antes) : tcPr.append_child("w:tcBorders");
    }
    return FilhoNaOrdem(bordas, NomeBorda(p_Borda),
                        {"w:top", "w:start", "w:left", "w:bottom", "w:end", "w:right", "w:insideH", "w:insideV",
                         "w:tl2br", "w:tr2bl"});
}

pugi::xml_node TTabelaWord::BordasTabela()
{
    pugi::xml_node tblPr = GaranteFilho(m_No, "w:tblPr", true);
    if (pugi::xml_node bordas = tblPr.child("w:tblBorders"))
        return bordas;
    // After the width, before shading, layout, margins and look.
    pugi::xml_node antes;
    // The loop stops at the first of the settings that must follow the borders; without one the
    // borders go last.
    for (pugi::xml_node c = tblPr.first_child(); c && !antes; c = c.next_sibling())
        for (const char* n : {"w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook"})
            if (Nome(c, n))
                antes = c;
    return antes ? tblPr.insert_child_before("w:tblBorders", antes) : tblPr.append_child("w:tblBorders");
}

void TTabelaWord::Linha(pugi::xml_node p_Borda, const char* p_Tipo)
{
    // Old attributes are cleared first, so a previous colour or style does not mix with the new
    // line. Border widths count in eighths of a point, which makes "4" half a point.
    p_Borda.remove_attributes();
    p_Borda.append_attribute("w:val") = p_Tipo;
    p_Borda.append_attribute("w:sz") = qstrcmp(p_Tipo, "nil") == 0 ? "0" : "4";
    p_Borda.append_attribute("w:space") = "0";
    p_Borda.append_attribute("w:color") = "auto";
}

void TTabelaWord::FormataCelulas(int p_TamanhoFonte, bool p_Centralizado)
{
    // The whole grid is drawn through the table's borders, inner lines included. A border set on a
    // single cell stays and takes precedence over them.
    pugi::xml_node bordas = BordasTabela();
    bordas.remove_children();
    for (const char* lado : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        Linha(bordas.append_child(lado), "single");
    const std::string meiosPontos = std::to_string(p_TamanhoFonte * 2);
    for (pugi::xml_node tr : m_No.children("w:tr"))
        for (pugi::xml_node tc : tr.children("w:tc"))
            for (pugi::xml_node p : tc.children("w:p")) {
                if (p_Centralizado) {
                    pugi::xml_node pPr = GaranteFilho(p, "w:pPr", true);
                    pugi::xml_node jc = pPr.child("w:jc");
                    if (!jc)
                        jc = pPr.append_child("w:jc");
                    jc.remove_attributes();
                    jc.append_attribute("w:val") = "center";
                }
                // Only runs already present get the size, so the cells must be filled before this
                // call.
                for (pugi::xml_node r : p.children("w:r")) {
                    pugi::xml_node rPr = GaranteFilho(r, "w:rPr", true);
                    for (const char* n : {"w:sz", "w:szCs"}) {
                        pugi::xml_node sz = rPr.child(n);
                        if (!sz)
                            sz = rPr.append_child(n);
                        sz.remove_attributes();
                        sz.append_attribute("w:val") = meiosPontos.c_str();
                    }
                }
            }
}

void TTabelaWord::DestacaLinha(int p_Linha, const QString& p_Cor, bool p_Negrito)
{
    // The bytes must outlive the loop, which uses a pointer into them. w:fill takes six
    // hexadecimal digits without a leading sign, such as D9D9D9.
    const QByteArray cor = p_Cor.toLatin1();
    // Colunas gives 0 for a row that does not exist, so nothing happens then and nothing is
    // thrown.
    for (int c = 1; c <= Colunas(p_Linha); ++c) {
        pugi::xml_node tc = Celula(p_Linha, c);
        pugi::xml_node tcPr = GaranteFilho(tc, "w:tcPr", true);
        pugi::xml_node shd = tcPr.child("w:shd");
        if (!shd) {
            // After width, span, merge and borders; before the rest.
            pugi::xml_node antes;
            for (pugi::xml_node f = tcPr.first_child(); f && !antes; f = f.next_sibling())
                if (!Nome(f, "w:cnfStyle") && !Nome(f, "w:tcW") && !Nome(f, "w:gridSpan") && !Nome(f, "w:hMerge") &&
                    !Nome(f, "w:vMerge") && !Nome(f, "w:tcBorders"))
                    antes = f;
            shd = antes ? tcPr.insert_child_before("w:shd", antes) : tcPr.append_child("w:shd");
        }
        shd.remove_attributes();
        // "clear" means no pattern, so the fill colour shows alone.
        shd.append_attribute("w:val") = "clear";
        shd.append_attribute("w:color") = "auto";
        shd.append_attribute("w:fill") = cor.constData();
        if (!p_Negrito)
            continue;
        for (pugi::xml_node p : tc.children("w:p"))
            for (pugi::xml_node r : p.children("w:r")) {
                pugi::xml_node rPr = GaranteFilho(r, "w:rPr", true);
                if (!rPr.child("w:b")) {
                    // Bold comes before size and the other run settings.
                    pugi::xml_node antes;
                    for (pugi::xml_node f = rPr.first_child(); f && !antes; f = f.next_sibling())
                        if (!Nome(f, "w:rStyle") && !Nome(f, "w:rFonts"))
                            antes = f;
                    if (antes)
                        rPr.insert_child_before("w:b", antes);
                    else
                        rPr.append_child("w:b");
                }
            }
    }
}

// ---- Document -----------------------------------------------------------

TDocumentoWord::TDocumentoWord() = default;
TDocumentoWord::~TDocumentoWord() = default;

bool TDocumentoWord::Abre(const QString& p_Arquivo, QString* p_Erro)
{
    // Replacements still queued for an earlier document must not reach the one being opened.
    m_Pendentes.clear();
    m_PorMarcador.clear();
    if (!m_Pacote.Carrega(p_Arquivo, p_Erro))
        return false;
    // The other methods use the main part without testing it for null, so a package lacking it has
    // to be refused here.
    if (!m_Pacote.Xml(ParteDocumento)) {
        if (p_Erro)
            *p_Erro = QStringLiteral("O arquivo não é um documento do Word (DOCX): ") + p_Arquivo;
        return false;
    }
    return true;
}

bool TDocumentoWord::Grava(const QString& p_Arquivo, QString* p_Erro)
{
    // Replacements exist only in the queue until now; saving without this step would write the
    // markers themselves.
    AplicaPendentes();
    return m_Pacote.Grava(p_Arquivo, p_Erro);
}

void TDocumentoWord::TornaDocumento()
{
    m_Pacote.DefineTipoConteudo(ParteDocumento, QString::fromLatin1(TipoDocumento));
}

QString TDocumentoWord::TipoConteudoPrincipal()
{
    return m_Pacote.TipoConteudo(ParteDocumento);
}

void TDocumentoWord::Substitui(const QString& p_Marcador, const QString& p_Texto, bool p_ApenasUmaVez,
                               bool p_NosCabecalhos)
{
    if (p_Marcador.isEmpty())
        return;
    TPendente p;
    p.texto = p_Texto;
    p.umaVez = p_ApenasUmaVez;
    p.cabecalhos = p_NosCabecalhos;
    // Entries are linked by index and not by pointer, because the vector moves them as it grows.
    const size_t indice = m_Pendentes.size();
    // The map keeps the first and last entry of a marker. Queued as entries 0 and 3, a marker has
    // the pair (0, 3) and entry 0 points on to 3, so the texts are tried in the order they were
    // queued.
    const auto [it, primeiro] = m_PorMarcador.try_emplace(Chave(p_Marcador), indice, indice);
    if (!primeiro) {
        m_Pendentes[it->second.second].proximo = indice;
        it->second.second = indice;
    }
    m_Pendentes.push_back(std::move(p));
}

void TDocumentoWord::AplicaPendentes()
{
    if (m_Pendentes.empty())
        return;
    AplicaNaParte(ParteDocumento, false);
    // The order of the parts decides which header a once-only replacement reaches first.
    for (const QString& parte : PartesCabecalho())
        AplicaNaParte(parte, true);
    // The map holds indices into the vector, so the two are emptied together.
    m_Pendentes.clear();
    m_PorMarcador.clear();
}

void TDocumentoWord::AplicaNaParte(const QString& p_Parte, bool p_Cabecalho)
{
    pugi::xml_document* doc = m_Pacote.Xml(p_Parte);
    if (!doc)
        return;
    // Markers are sign, name, sign (the name holds no blank); every opening
    // sign of a paragraph is tried against the queued markers at once.
    constexpr qsizetype TamanhoMaximo = 120;
    QString chave;
    chave.reserve(TamanhoMaximo + 1);
    for (pugi::xml_node pn : Paragrafos(*doc)) {
        TParagrafo par(pn);
        qsizetype k = 0;
        while (k < par.texto.size()) {
            const QChar c = par.texto[k];
            if (!Abertura(c)) {
                ++k;
                continue;
            }
            const qsizetype fim = par.texto.indexOf(Fechamento(c), k + 1);
            // From sign to sign a marker may have at most 121 characters; a stray sign whose
            // partner is farther away is passed over.
            if (fim < 0 || fim - k > TamanhoMaximo) {
                ++k;
                continue;
            }
            ChaveEm(chave, QStringView(par.texto).mid(k, fim - k + 1));
            auto it = m_PorMarcador.find(chave);
            TPendente* escolhido = nullptr;
            if (it != m_PorMarcador.end())
                for (size_t i = it->second.first; i != SemProximo; i = m_Pendentes[i].proximo) {
                    TPendente& p = m_Pendentes[i];
                    if (p_Cabecalho ? (!p.cabecalhos || p.usadoCabecalhos) : (!p.corpo || p.usadoCorpo))
                        continue;
                    escolhido = &p;
                    break;
                }
            if (!escolhido) {
                // The step is one character and not the whole candidate, because the closing sign
                // may open the real marker. In "# 5 #NOME#" the candidate "# 5 #" fails, and the
                // sign at position 4 then begins "#NOME#".
                ++k;
                continue;
            }
            // Body and headers keep separate flags, so a once-only text may appear once on each
            // side.
            if (escolhido->umaVez)
                (p_Cabecalho ? escolhido->usadoCabecalhos : escolhido->usadoCorpo) = true;
            const QString novo = escolhido->texto;
            par.Substitui(k, fim + 1, novo);
            static const QRegularExpression fimLinha(QStringLiteral("\r\n|\r|\n|\v"));
            // Scanning goes on behind the inserted text, so a marker inside it is not replaced and
            // no endless loop can arise. Breaks do not count in texto: "A\r\nB" advances by 2.
            k += TemQuebra(novo) ? QString(novo).remove(fimLinha).size() : novo.size();
        }
    }
}

bool TDocumentoWord::Contem(const QString& p_Texto)
{
    // Queued markers are replaced first, so the answer is about the text as it would be saved. The
    // search stays within one paragraph, and a text that runs over two is not found.
    AplicaPendentes();
    for (pugi::xml_node pn : Paragrafos(*m_Pacote.Xml(ParteDocumento)))
        if (TParagrafo(pn).texto.contains(p_Texto, Qt::CaseInsensitive))
            return true;
    return false;
}

bool TDocumentoWord::ContemNosCabecalhos(const QString& p_Texto)
{
    AplicaPendentes();
    for (const QString& parte : PartesCabecalho())
        if (pugi::xml_document* doc = m_Pacote.Xml(parte))
            for (pugi::xml_node pn : Paragrafos(*doc))
                if (TParagrafo(pn).texto.contains(p_Texto, Qt::CaseInsensitive))
                    return true;
    return false;
}

int TDocumentoWord::Secoes()
{
    // Counts section properties; replacements do not add any, so the queue can wait.
    return static_cast<int>(PropriedadesSecoes(Corpo(m_Pacote.Xml(ParteDocumento))).size());
}

QStringList TDocumentoWord::PartesCabecalho(bool p_Rodapes)
{
    QStringList r;
    const char* referencia = p_Rodapes ? "w:footerReference" : "w:headerReference";
    for (pugi::xml_node s : PropriedadesSecoes(Corpo(m_Pacote.Xml(ParteDocumento)))) {
        // The header shown on the section's first page comes first.
        const bool primeiraPropria = static_cast<bool>(s.child("w:titlePg"))
                                     && qstrcmp(s.child("w:titlePg").attribute("w:val").as_string("1"), "0") != 0;
        QStringList desta;
        for (pugi::xml_node ref : s.children(referencia)) {
            const QString parte =
                m_Pacote.AlvoRelacao(ParteDocumento, QString::fromUtf8(ref.attribute("r:id").value()));
            // Sections may share a header part; it is listed once, at its first place, so the
            // replacements do not visit it twice.
            if (parte.isEmpty() || r.contains(parte) || desta.contains(parte))
                continue;
            const bool primeira = qstrcmp(ref.attribute("w:type").value(), "first") == 0;
            // With w:titlePg on, a default reference to A and a first-page reference to B give B,
            // A; with it off the default one comes first.
            if (primeira == primeiraPropria)
                desta.prepend(parte);
            else
                desta.append(parte);
        }
        r << desta;
    }
    return r;
}

QString TDocumentoWord::TextoCorpo()
{
    AplicaPendentes();
    return TextoDe(Corpo(m_Pacote.Xml(ParteDocumento)));
}

QStringList TDocumentoWord::TextosCabecalhos()
{
    AplicaPendentes();
    QStringList r;
    for (const QString& parte : PartesCabecalho())
        if (pugi::xml_document* doc = m_Pacote.Xml(parte))
            r << TextoDe(*doc);
    return r;
}

int TDocumentoWord::SubstituiPorImagem(const QString& p_Marcador, const QImage& p_Imagem)
{
    AplicaPendentes();
    QByteArray png;
    {
        // The picture is encoded once, and the buffer closes with this block before the bytes are
        // used.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        p_Imagem.save(&b, "PNG");
    }
    QString mediaParte;
    int total = 0;
    QStringList partes = {ParteDocumento};
    partes << PartesCabecalho();
    for (const QString& parte : partes) {
        pugi::xml_document* doc = m_Pacote.Xml(parte);
        if (!doc)
            continue;
        // Relationship ids hold only within one part, so the body and each header need their own,
        // while the picture's bytes are stored once for the package.
        QString idRelacao;
        for (pugi::xml_node pn : Paragrafos(*doc)) {
            TParagrafo par(pn);
            for (qsizetype k = par.texto.indexOf(p_Marcador, 0, Qt::CaseInsensitive); k >= 0;
                 k = par.texto.indexOf(p_Marcador, k, Qt::CaseInsensitive)) {
                // Stored at the first match, so a document without the marker gains no unused
                // picture.
                if (mediaParte.isEmpty()) {
                    mediaParte = m_Pacote.NomeLivre(QStringLiteral("word/media/imagemdx"), QStringLiteral(".png"));
                    m_Pacote.DefineBytes(mediaParte, png);
                    m_Pacote.GaranteExtensaoPadrao(QStringLiteral("png"), QStringLiteral("image/png"));
                }
                if (idRelacao.isEmpty())
                    idRelacao = m_Pacote.AdicionaRelacao(parte, QString::fromLatin1(RelImagem), mediaParte);
                pugi::xml_node run = par.Corta(k, k + p_Marcador.size());
                // Pixels divided by dots per metre give metres, and a metre is 36000000 EMU. 378
                // pixels at 3780 dots per metre are 0.1 m, so 3600000. An image without a density
                // is taken at 3780.
                const double dpmX = p_Imagem.dotsPerMeterX() > 0 ? p_Imagem.dotsPerMeterX() : 3780.0;
                const double dpmY = p_Imagem.dotsPerMeterY() > 0 ? p_Imagem.dotsPerMeterY() : 3780.0;
                const qint64 cx = static_cast<qint64>(p_Imagem.width() / dpmX * 36000000.0);
                const qint64 cy = static_cast<qint64>(p_Imagem.height() / dpmY * 36000000.0);
                const int id = ++m_ProximoDesenho;
                pugi::xml_node inl = run.append_child("w:drawing").append_child("wp:inline");
                // The drawing's namespaces are declared on its own elements, so it works in a part
                // whose root does not declare them.
                inl.append_attribute("xmlns:wp") =
                    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
                for (const char* d : {"distT", "distB", "distL", "distR"})
                    inl.append_attribute(d) = "0";
                pugi::xml_node ext = inl.append_child("wp:extent");
                ext.append_attribute("cx") = static_cast<long long>(cx);
                ext.append_attribute("cy") = static_cast<long long>(cy);
                pugi::xml_node docPr = inl.append_child("wp:docPr");
                docPr.append_attribute("id") = id;
                docPr.append_attribute("name") = QStringLiteral("Imagem %1").arg(id).toUtf8().constData();
                pugi::xml_node graf = inl.append_child("a:graphic");
                graf.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
                pugi::xml_node dados = graf.append_child("a:graphicData");
                dados.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
                pugi::xml_node pic = dados.append_child("pic:pic");
                pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
                pugi::xml_node nv = pic.append_child("pic:nvPicPr");
                pugi::xml_node cnv = nv.append_child("pic:cNvPr");
                cnv.append_attribute("id") = id;
                cnv.append_attribute("name") = mediaParte.mid(mediaParte.lastIndexOf('/') + 1).toUtf8().constData();
                nv.append_child("pic:cNvPicPr");
                pugi::xml_node fill = pic.append_child("pic:blipFill");
                pugi::xml_node blip = fill.append_child("a:blip");
                blip.append_attribute("xmlns:r") =
                    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
                blip.append_attribute("r:embed") = idRelacao.toUtf8().constData();
                fill.append_child("a:stretch").append_child("a:fillRect");
                pugi::xml_node sp = pic.append_child("pic:spPr");
                pugi::xml_node xfrm = sp.append_child("a:xfrm");
                pugi::xml_node off = xfrm.append_child("a:off");
                off.append_attribute("x") = 0;
                off.append_attribute("y") = 0;
                pugi::xml_node ext2 = xfrm.append_child("a:ext");
                // The same size as wp:extent, so the picture fills exactly the room the line
                // reserves for it.
                ext2.append_attribute("cx") = static_cast<long long>(cx);
                ext2.append_attribute("cy") = static_cast<long long>(cy);
                pugi::xml_node geom = sp.append_child("a:prstGeom");
                geom.append_attribute("prst") = "rect";
                geom.append_child("a:avLst");
                ++total;
            }
        }
    }
    return total;
}

std::optional<TTabelaWord> TDocumentoWord::CriaTabela(const QString& p_Texto, int p_Linhas, int p_Colunas)
{
    AplicaPendentes();
    // Without a text or with no rows or columns there is no table, and the document is left as it
    // is apart from the queued replacements.
    if (p_Texto.isEmpty() || p_Linhas < 1 || p_Colunas < 1)
        return std::nullopt;
    pugi::xml_node corpo = Corpo(m_Pacote.Xml(ParteDocumento));
    for (pugi::xml_node pn : Paragrafos(corpo)) {
        TParagrafo par(pn);
        const qsizetype k = par.texto.indexOf(p_Texto, 0, Qt::CaseInsensitive);
        if (k < 0)
            continue;
        pugi::xml_node corte = par.Corta(k, k + p_Texto.size());
        // After the split the table can go in directly behind pn, between the text before p_Texto
        // and the text after it. When p_Texto opens the paragraph, an empty paragraph stays above
        // the table.
        DivideParagrafo(pn, corte);
        const auto secoes = PropriedadesSecoes(corpo);
        // The width comes from the last section of the document, whichever section the text stands
        // in.
        const int largura = LarguraTexto(secoes.empty() ? pugi::xml_node() : secoes.back());
        // Integer division drops the remainder, and the table width is built from the column width
        // so that both agree: 9638 over 3 columns gives 3212 each and 9636 in total.
        const int coluna = largura / p_Colunas;
        pugi::xml_node tbl = pn.parent().insert_child_after("w:tbl", pn);
        pugi::xml_node tblPr = tbl.append_child("w:tblPr");
        pugi::xml_node w = tblPr.append_child("w:tblW");
        w.append_attribute("w:w") = coluna * p_Colunas;
        w.append_attribute("w:type") = "dxa";
        pugi::xml_node grade = tbl.append_child("w:tblGrid");
        for (int c = 0; c < p_Colunas; ++c)
            grade.append_child("w:gridCol").append_attribute("w:w") = coluna;
        for (int l = 0; l < p_Linhas; ++l) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            for (int c = 0; c < p_Colunas; ++c) {
                pugi::xml_node tc = tr.append_child("w:tc");
                pugi::xml_node tcw = tc.append_child("w:tcPr").append_child("w:tcW");
                tcw.append_attribute("w:w") = coluna;
                tcw.append_attribute("w:type") = "dxa";
                // WordprocessingML requires a paragraph in every cell, and AcrescentaTexto writes
                // into this one.
                tc.append_child("w:p");
            }
        }
        return TTabelaWord(tbl);
    }
    return std::nullopt;
}

QString TDocumentoWord::CopiaParte(const QString& p_Parte, const QString& p_TipoRelacao)
{
    // The copy stays in the same folder, because the targets in its relationships are relative to
    // it.
    const QString pasta = p_Parte.left(p_Parte.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = p_TipoRelacao.endsWith(QLatin1String("/footer")) ? QStringLiteral("footerdx")
                                                                           : QStringLiteral("headerdx");
    const QString nova = m_Pacote.NomeLivre(pasta + base, QStringLiteral(".xml"));
    auto copia = std::make_unique<pugi::xml_document>();
    copia->reset(*m_Pacote.Xml(p_Parte));
    const QString tipo = m_Pacote.TipoConteudo(p_Parte);
    m_Pacote.DefineXml(nova, std::move(copia));
    m_Pacote.DefineTipoConteudo(nova, tipo);
    const QString rels = TPacoteDocx::ParteRelacoes(p_Parte);
    // The copied XML still uses the ids of the original, for a logo for instance, and these are
    // looked up in the copy's own relationships; without them its pictures would be missing.
    if (pugi::xml_document* r = m_Pacote.Xml(rels)) {
        auto copiaRels = std::make_unique<pugi::xml_document>();
        copiaRels->reset(*r);
        m_Pacote.DefineXml(TPacoteDocx::ParteRelacoes(nova), std::move(copiaRels));
    }
    // The answer is the id under which the main document refers to the copy.
    return m_Pacote.AdicionaRelacao(ParteDocumento, p_TipoRelacao, nova);
}

bool TDocumentoWord::InsereQuebrasSecao(const QString& p_Marcador, int p_Quantidade)
{
    AplicaPendentes();
    pugi::xml_node corpo = Corpo(m_Pacote.Xml(ParteDocumento));
    pugi::xml_node alvo;
    qsizetype pos = -1;
    // Only paragraphs directly under the body are searched, since a section cannot end inside a
    // table cell or a text box.
    for (pugi::xml_node pn : corpo.children("w:p")) {
        pos = TParagrafo(pn).texto.indexOf(p_Marcador, 0, Qt::CaseInsensitive);
        if (pos >= 0) {
            alvo = pn;
            break;
        }
    }
    if (!alvo)
        return false;

    // The section the marker stands in ends at the next paragraph carrying
    // section properties, or at the body's own.
    pugi::xml_node secao;
    for (pugi::xml_node n = alvo; n && !secao; n = n.next_sibling())
        if (Nome(n, "w:p"))
            secao = n.child("w:pPr").child("w:sectPr");
    if (!secao)
        secao = GaranteFilho(corpo, "w:sectPr");

    // For a quantity of 3 the text before the marker is the first section, one empty paragraph is
    // the second, and the text after the marker is the third.
    if (p_Quantidade > 1) {
        TParagrafo par(alvo);
        pugi::xml_node corte = par.Corta(pos, pos + p_Marcador.size());
        // DivideParagrafo removes the original w:sectPr when it stands in this paragraph, which
        // would leave secao dead. The place is noted before the split and the copy fetched after
        // it.
        const bool secaoNoAlvo = secao.parent().parent() == alvo;
        pugi::xml_node depois = DivideParagrafo(alvo, corte);
        if (secaoNoAlvo)
            secao = depois.child("w:pPr").child("w:sectPr");
        // This is a handle to the same node and not a copy, so the node must stay unchanged until
        // the other sections have been copied from it.
        const pugi::xml_node modelo = secao;
        // Section properties that the new sections take, with header and
        // footer copies of their own.
        auto propria = [&](pugi::xml_node p_Secao) {
            for (pugi::xml_node ref = p_Secao.first_child(); ref; ref = ref.next_sibling()) {
                const bool cab = Nome(ref, "w:headerReference");
                if (!cab && !Nome(ref, "w:footerReference"))
                    continue;
                const char* tipo = ref.attribute("w:type").value();
                // References of other types go on sharing the original part.
                if (qstrcmp(tipo, "first") != 0 && qstrcmp(tipo, "default") != 0)
                    continue;
                const QString parte =
                    m_Pacote.AlvoRelacao(ParteDocumento, QString::fromUtf8(ref.attribute("r:id").value()));
                if (parte.isEmpty())
                    continue;
                const QString id = CopiaParte(parte, QString::fromLatin1(cab ? RelCabecalho : RelRodape));
                ref.attribute("r:id").set_value(id.toUtf8().constData());
            }
            // The type says how a section begins, so each new section starts on a new page while
            // the first keeps its own start.
            InsereTipoSecao(p_Secao, "nextPage");
        };
        // The text before the marker ends the first section with the
        // original headers.
        {
            pugi::xml_node ppr = PropriedadesParagrafo(alvo);
            // The split may have left no section properties here, or older ones; removing them
            // first keeps a single w:sectPr, placed before w:pPrChange as the schema asks.
            ppr.remove_child("w:sectPr");
            if (pugi::xml_node mudanca = ppr.child("w:pPrChange"))
                ppr.insert_copy_before(modelo, mudanca);
            else
                ppr.append_copy(modelo);
        }
        pugi::xml_node anterior = alvo;
        // Starting at 2 leaves room for the first and last sections, so a quantity of 2 makes no
        // empty paragraph.
        for (int i = 2; i < p_Quantidade; ++i) {
            pugi::xml_node vazio = corpo.insert_child_after("w:p", anterior);
            propria(PropriedadesParagrafo(vazio).append_copy(modelo));
            anterior = vazio;
        }
        // This comes last because secao is also the model: done earlier, the empty sections would
        // copy from its new headers instead of the original ones.
        propria(secao);
    }
    // Without a cut the marker still stands in the text; this pass takes it, and repeats of it
    // that AplicaNaParte recognises, out of the body.
    Substitui(p_Marcador, QString(), false, false);
    AplicaPendentes();
    return true;
}

void TDocumentoWord::DuplicaPagina(int p_Vezes)
{
    AplicaPendentes();
    // p_Vezes is the total wanted, so 3 adds two copies and 1 changes nothing.
    if (p_Vezes <= 1)
        return;
    pugi::xml_node corpo = Corpo(m_Pacote.Xml(ParteDocumento));
    pugi::xml_node final = corpo.child("w:sectPr");
    std::vector<pugi::xml_node> conteudo;
    for (pugi::xml_node c = corpo.first_child(); c; c = c.next_sibling())
        if (c != final && c.type() == pugi::node_element)
            conteudo.push_back(c);
    // The copies are made from a separate tree, so the body can grow without copying its own
    // additions.
    pugi::xml_document copia;
    pugi::xml_node guarda = copia.append_child("copia");
    for (pugi::xml_node c : conteudo)
        guarda.append_copy(c);
    for (int i = 1; i < p_Vezes; ++i) {
        pugi::xml_node quebra = final ? corpo.insert_child_before("w:p", final) : corpo.append_child("w:p");
        quebra.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
        // Inserting each element before the same final node keeps them in their original order.
        for (pugi::xml_node c : guarda.children())
            final ? corpo.insert_copy_before(c, final) : corpo.append_copy(c);
    }
}

void TDocumentoWord::FormataTexto(const QString& p_Texto, bool p_Negrito, bool p_Sublinhado, bool p_Centralizado)
{
    AplicaPendentes();
    if (p_Texto.trimmed().isEmpty())
        return;
    for (pugi::xml_node pn : Paragrafos(Corpo(m_Pacote.Xml(ParteDocumento)))) {
        TParagrafo par(pn);
        bool achou = false;
        for (qsizetype k = par.texto.indexOf(p_Texto, 0, Qt::CaseInsensitive); k >= 0;
             k = par.texto.indexOf(p_Texto, k + p_Texto.size(), Qt::CaseInsensitive)) {
            achou = true;
            // The search ignores case, so the document's own spelling is kept for writing back.
            const QString trecho = par.texto.mid(k, p_Texto.size());
            // The run of the first character gives the format of the whole text.
            const int s = par.SegmentoDe(k);
            // Noted before the cut, because the positions are different afterwards; the run itself
            // stays in the tree, as Corta removes text and not the run.
            pugi::xml_node modelo = par.segmentos[static_cast<size_t>(s)].t.parent();
            pugi::xml_node run = par.Corta(k, k + p_Texto.size());
            if (Nome(modelo, "w:r"))
                if (pugi::xml_node rpr = modelo.child("w:rPr"))
                    run.append_copy(rpr);
            pugi::xml_node rpr = GaranteFilho(run, "w:rPr", true);
            if (p_Negrito)
                FilhoNaOrdem(rpr, "w:b", OrdemRPr);
            if (p_Sublinhado)
                DefineVal(FilhoNaOrdem(rpr, "w:u", OrdemRPr), "single");
            DefineTexto(run.append_child("w:t"), trecho);
            // The text is back in the paragraph but not yet in texto; reading again makes it right
            // to continue behind it at k + p_Texto.size().
            par.Coleta();
        }
        // Alignment belongs to the paragraph, so one match centres all of its text.
        if (achou && p_Centralizado)
            DefineVal(FilhoNaOrdem(PropriedadesParagrafo(pn), "w:jc", OrdemPPr), "center");
    }
}
