// Templates filled as DOCX and read back: markers split across runs in any
// letter case, escaped values, line breaks, long texts, table rows, fees and
// the header replacements.
#include "core/base/Numeros.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "tests/documents/DocxTeste.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using DocxTeste::Paragrafo;

namespace {

// The assertions look at the saved file and not at the document held in memory: Preenche fills one
// TDocumentoWord, saves it and hands back a second one opened from the result.
class PreenchimentoDocx : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the fixed file names used below do not meet
    // those of another test. The directory is removed together with the fixture.
    QTemporaryDir dir;
    QString Caminho(const QString& p_Nome) const { return dir.path() + QLatin1Char('/') + p_Nome; }

    // Writes a template, opens it, runs the filling, saves and reopens it.
    template <typename F>
    std::unique_ptr<TDocumentoWord> Preenche(const QString& p_Corpo, F p_Preenchimento, const QStringList& p_Cabecalhos = {})
    {
        // A second call in the same test overwrites modelo.docx and saida.docx. A test that reads
        // the XML of saida.docx has to do so before it calls Preenche again.
        const QString modelo = Caminho(QStringLiteral("modelo.docx"));
        DocxTeste::Grava(modelo, p_Corpo, p_Cabecalhos);
        TDocumentoWord doc;
        // EXPECT and not ASSERT, because the fatal assertions of gtest return without a value and
        // do not compile in a function that returns one. A template that does not open is recorded
        // as a failure and the run goes on.
        EXPECT_TRUE(doc.Abre(modelo));
        p_Preenchimento(doc);
        const QString saida = Caminho(QStringLiteral("saida.docx"));
        QString erro;
        EXPECT_TRUE(doc.Grava(saida, &erro)) << erro.toStdString();
        auto lido = std::make_unique<TDocumentoWord>();
        EXPECT_TRUE(lido->Abre(saida));
        return lido;
    }
};

}  // namespace

// The delimiters choose the form and the kind chooses the reading. With DATA, # keeps 01/03/2015,
// the angle brackets, + and ! write it in words in three letter cases, @ puts just the month in
// words, and the parentheses pair words with figures.
TEST_F(PreenchimentoDocx, TodasAsFormasDeCadaTipoSaemNoDocumento)
{
    // TextoCorpo puts a line break between paragraphs, so one paragraph per kind gives one line
    // per kind. The bars show which form an erased marker or an extra blank belongs to.
    const QString corpo =
        Paragrafo({QStringLiteral("<NOME>|#NOME#|+NOME+|!NOME!|@NOME@|(NOME)")})
        + Paragrafo({QStringLiteral("<DATANASC>|#DATANASC#|+DATANASC+|!DATANASC!|@DATANASC@|(DATANASC)")})
        + Paragrafo({QStringLiteral("<HORANASC>|#HORANASC#|@HORANASC@|(HORANASC)")})
        + Paragrafo({QStringLiteral("<HORAHNASC>|#HORAHNASC#|@HORAHNASC@")})
        + Paragrafo({QStringLiteral("<MATRÍCULA>|(MATRÍCULA)|#VAZIO#|<VAZIO>|(VAZIO)")});
    auto lido = Preenche(corpo, [](TDocumentoWord& d) {
        // The default "x" is given along with a value to show which forms have no reading for
        // TEXTO: @ and the parentheses take the default, the other four take the name.
        SubstituiTextoWord(d, QStringLiteral("NOME"), QStringLiteral("ANA DA SILVA"), QStringLiteral("TEXTO"),
                           QStringLiteral("x"), false, false);
        SubstituiTextoWord(d, QStringLiteral("DATANASC"), QStringLiteral("01/03/2015"), QStringLiteral("DATA"),
                           QString(), false, false);
        // HORA has no reading in parentheses, so with an empty default that marker is erased and
        // the line ends at the last bar.
        SubstituiTextoWord(d, QStringLiteral("HORANASC"), QStringLiteral("14:30"), QStringLiteral("HORA"), QString(),
                           false, false);
        SubstituiTextoWord(d, QStringLiteral("HORAHNASC"), QStringLiteral("08:05"), QStringLiteral("HORAH"), QString(),
                           false, false);
        SubstituiTextoWord(d, QStringLiteral("MATRÍCULA"), QStringLiteral("42"), QStringLiteral("NÚMERO"), QString(),
                           false, false);
        // Two blanks count as an empty value. With an empty default the three markers vanish,
        // which leaves "42" followed by three bares bars; blanks copied as they are would stand
        // between them.
        SubstituiTextoWord(d, QStringLiteral("VAZIO"), QStringLiteral("  "), QStringLiteral("TEXTO"), QString(), false,
                           false);
    });
    const QStringList linhas = lido->TextoCorpo().split('\n');
    // Fatal, because the lines below index linhas up to 4.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], QStringLiteral("Ana da Silva|ANA DA SILVA|ANA DA SILVA|ana da silva|x|x"));
    // The blank before the day is part of the expected text in the forms written in words; the #
    // and @ forms have none. Day 1 reads "Primeiro" and not "Um".
    EXPECT_EQ(linhas[1], QStringLiteral(" Primeiro de Março de Dois Mil e Quinze|01/03/2015| PRIMEIRO DE MARÇO DE DOIS "
                                        "MIL E QUINZE| primeiro de março de dois mil e quinze|01 de março de 2015| "
                                        "primeiro (01) de março (03) de dois mil e quinze (2015)"));
    EXPECT_EQ(linhas[2], QStringLiteral(" Quatorze Horas e Trinta Minutos|14:30|14 horas e 30 minutos|"));
    EXPECT_EQ(linhas[3], QStringLiteral(" Oito Horas e Cinco Minutos|08h05|08 horas e 05 minutos"));
    EXPECT_EQ(linhas[4], QStringLiteral("Quarenta e Dois|42|||"));
}

// A date before 1899 is a value like others and must not be taken for an empty one. DataPorExtenso
// returns empty text for a negative TDateTime, so the filling cannot rest on that result alone for
// these dates.
TEST_F(PreenchimentoDocx, DataAnteriorA1899EhEscritaPorExtensoEmTodasAsFormas)
{
    const QString corpo =
        Paragrafo({QStringLiteral("<ANTIGA>|#ANTIGA#|+ANTIGA+|!ANTIGA!|@ANTIGA@|(ANTIGA)")})
        + Paragrafo({QStringLiteral("<ZERO>|+ZERO+|!ZERO!|(ZERO)")});
    auto lido = Preenche(corpo, [](TDocumentoWord& d) {
        SubstituiTextoWord(d, QStringLiteral("ANTIGA"), QStringLiteral("15/05/1895"), QStringLiteral("DATA"),
                           QString(), false, false);
        // 30/12/1899 is the date that stands for "no date", so the default "-" replaces it in the
        // four forms of the template.
        SubstituiTextoWord(d, QStringLiteral("ZERO"), QStringLiteral("30/12/1899"), QStringLiteral("DATA"),
                           QStringLiteral("-"), false, false);
    });
    const QStringList linhas = lido->TextoCorpo().split('\n');
    ASSERT_EQ(linhas.size(), 2);
    // The year starts with "Mil" in the forms in words, but with "um mil" in the parenthesised
    // form, where the figures follow it.
    EXPECT_EQ(linhas[0], QStringLiteral("Quinze de Maio de Mil Oitocentos e Noventa e Cinco|15/05/1895|QUINZE DE MAIO "
                                        "DE MIL OITOCENTOS E NOVENTA E CINCO|quinze de maio de mil oitocentos e noventa "
                                        "e cinco|15 de maio de 1895|quinze (15) de maio (05) de um mil oitocentos e "
                                        "noventa e cinco (1895)"));
    // The empty date alone takes the default.
    EXPECT_EQ(linhas[1], QStringLiteral("-|-|-|-"));
}

// A marker is matched on the joined text of its paragraph, not run by run. The value goes where
// the marker's first character stood and takes that run's format, here the bold of the run holding
// the opening bracket.
TEST_F(PreenchimentoDocx, MarcadorPartidoEntreRunsEmCaixaMistaGuardaOFormatoDoPrimeiroCaractere)
{
    // Word splits a marker over runs, proofing marks and bookmarks.
    const QString corpo =
        QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Nome: </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>&lt;No</w:t></w:r>"
                       "<w:proofErr w:type=\"spellStart\"/><w:bookmarkStart w:id=\"0\" w:name=\"m\"/>"
                       "<w:r><w:t>mE&gt;</w:t></w:r><w:bookmarkEnd w:id=\"0\"/><w:proofErr w:type=\"spellEnd\"/>"
                       "<w:r><w:t xml:space=\"preserve\"> fim</w:t></w:r></w:p>")
        + Paragrafo({QStringLiteral("#obs"), QStringLiteral("ERVAÇÃO#"), QStringLiteral(" e #OBSERVAÇÃO# e #OBSERVAçÃO#")})
        + Paragrafo({QStringLiteral("#CODIGO#")});
    auto lido = Preenche(corpo, [](TDocumentoWord& d) {
        // The value holds characters that XML reserves. They must be escaped in the file and come
        // back unchanged when it is read.
        SubstituiTextoWord(d, QStringLiteral("NOME"), QStringLiteral("ana & <josé>"), QStringLiteral("TEXTO"), QString(),
                           false, false);
        // A CR LF pair makes one line break, not two. TextoCorpo gives that break back as a line
        // feed, so this paragraph spreads over several entries of linhas.
        SubstituiTextoWord(d, QStringLiteral("OBSERVAÇÃO"), QStringLiteral("linha 1\r\nlinha 2"), QStringLiteral("TEXTO"),
                           QString(), false, false);
        // Not accent-blind: "CODIGO" is no marker of "CÓDIGO".
        SubstituiTextoWord(d, QStringLiteral("CÓDIGO"), QStringLiteral("9"), QStringLiteral("TEXTO"), QString(), false,
                           false);
    });
    const QStringList linhas = lido->TextoCorpo().split('\n');
    ASSERT_GE(linhas.size(), 4);
    // "josé" keeps its small letter in the name form because it follows a bracket and not a blank.
    EXPECT_EQ(linhas[0], QStringLiteral("Nome: Ana & <josé> fim"));
    EXPECT_EQ(linhas[1], QStringLiteral("linha 1"));
    EXPECT_EQ(linhas[2], QStringLiteral("linha 2 e linha 1"));
    // One for each of the three markers: the one split over runs in mixed case, the plain one, and
    // the one whose "ç" is small. Letter case is ignored for accented letters too.
    EXPECT_EQ(lido->TextoCorpo().count(QStringLiteral("linha 2")), 3);
    EXPECT_EQ(linhas.last(), QStringLiteral("#CODIGO#"));
    const QString xml = DocxTeste::Parte(Caminho(QStringLiteral("saida.docx")), QStringLiteral("word/document.xml"));
    // The whole value sits in the bold run, although the second half of the marker was in a plain
    // one.
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Ana &amp; &lt;josé&gt;</w:t>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:br/>")));
}

// The sixth argument of SubstituiTextoWord limits a call to the first marker found. Without it,
// one call reaches all six forms.
TEST_F(PreenchimentoDocx, ValorVazioSemPadraoApagaAsSeisFormasEUmaVezSoAPrimeira)
{
    const QString corpo = Paragrafo({QStringLiteral("a<X>#X#+X+!X!@X@(X)b")})
                          + Paragrafo({QStringLiteral("#Y# #Y# #Y#")});
    auto lido = Preenche(corpo, [](TDocumentoWord& d) {
        SubstituiTextoWord(d, QStringLiteral("X"), QString(), QStringLiteral("DATA"), QString(), false, false);
        // Two calls with the same name fill two successive markers: the first turns "#Y# #Y# #Y#"
        // into "1 #Y# #Y#", the second takes the next one left, and the third marker stays.
        SubstituiTextoWord(d, QStringLiteral("Y"), QStringLiteral("1"), QStringLiteral("TEXTO"), QString(), true, false);
        SubstituiTextoWord(d, QStringLiteral("Y"), QStringLiteral("2"), QStringLiteral("TEXTO"), QString(), true, false);
    });
    EXPECT_EQ(lido->TextoCorpo(), QStringLiteral("ab\n1 2 #Y#"));
}

TEST_F(PreenchimentoDocx, TextoLongoEntraInteiroSoNaFormaCerquilhaEEsvaziaALista)
{
    // The text stays 450 characters long. The single Z at index 199 makes a piece that is shifted
    // or written twice visible, which equal letters would hide.
    const QString longo = QString(450, QLatin1Char('a')).replace(199, 1, QStringLiteral("Z"));
    const QString corpo = Paragrafo({QStringLiteral("[#OBS#]")}) + Paragrafo({QStringLiteral("[<OBS>]")})
                          + Paragrafo({QStringLiteral("[+NADA+]")});
    QStringList lista = {longo};
    // A list with nothing but blank entries counts as empty. It then erases the + form as well,
    // while a list with text fills just the # form and leaves the angle brackets alone.
    QStringList branca = {QStringLiteral("  "), QString()};
    auto lido = Preenche(corpo, [&](TDocumentoWord& d) {
        // The call empties the list it is given, as checked below, so a caller that needs the text
        // afterwards must keep a copy.
        SubstituiTextoLongoWord_SL(d, QStringLiteral("OBS"), lista);
        SubstituiTextoLongoWord_SL(d, QStringLiteral("NADA"), branca);
    });
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(lido->TextoCorpo(), QStringLiteral("[") + longo + QStringLiteral("]\n[<OBS>]\n[]"));
    EXPECT_FALSE(lido->TextoCorpo().contains(QStringLiteral("AUXDXR")));

    // With false as the last argument both # markers receive the whole text, and the marker in
    // angle brackets between them stays as it was.
    auto porDigitacao = Preenche(Paragrafo({QStringLiteral("#OBS# <OBS> #OBS#")}), [&](TDocumentoWord& d) {
        SubstituiTextoLongoWord_String(d, QStringLiteral("OBS"), longo, false);
    });
    EXPECT_EQ(porDigitacao->TextoCorpo(), longo + QStringLiteral(" <OBS> ") + longo);
    // An empty long text erases the other forms too, unlike a filled one.
    auto vazio = Preenche(Paragrafo({QStringLiteral("#OBS#<OBS>(OBS)")}), [&](TDocumentoWord& d) {
        SubstituiTextoLongoWord_String(d, QStringLiteral("OBS"), QString(), false);
    });
    EXPECT_EQ(vazio->TextoCorpo(), QString());
}

// When an act is both free and exempt, "Gratuito" wins over "Isento", as the third case shows.
TEST_F(PreenchimentoDocx, MarcadoresDeEmolumentosDeAtosGratuitosEIsentos)
{
    const QString corpo = Paragrafo({QStringLiteral("#EMOLUMENTOS#")}) + Paragrafo({QStringLiteral("#EMOL_SEMTOTAL#")})
                          + Paragrafo({QStringLiteral("#EMOL_SEMTOTAL_COM5F#")});
    const struct {
        bool gratuito, isento;
        QString texto;
    } casos[] = {
        {true, false, QStringLiteral("Emolumentos: Gratuito.")},
        {false, true, QStringLiteral("Emolumentos: Isento.")},
        {true, true, QStringLiteral("Emolumentos: Gratuito.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        auto lido = Preenche(corpo, [&](TDocumentoWord& d) {
            // One call with the name EMOLUMENTOS also fills the two EMOL_SEMTOTAL markers. For
            // free and exempt acts the three receive the same sentence.
            SubstituiValorEmolumentosWord(d, QStringLiteral("EMOLUMENTOS"), c.gratuito, c.isento, 101, Currency(), Currency(), true);
        });
        EXPECT_EQ(lido->TextoCorpo(), c.texto + '\n' + c.texto + '\n' + c.texto);
    }
}

TEST_F(PreenchimentoDocx, LinhasDeTabelaComSuasBordas)
{
    const QString corpo = Paragrafo({QStringLiteral("antes TABELA_ITENS depois")});
    auto lido = Preenche(corpo, [](TDocumentoWord& d) {
        auto tabela = d.CriaTabela(QStringLiteral("TABELA_ITENS"), 2, 3);
        // In a lambda ASSERT leaves just the lambda; Preenche still saves and the test body goes
        // on. It keeps the optional from being read when it is empty.
        ASSERT_TRUE(tabela.has_value());
        PreencheLinhaTabelaWord(*tabela, 1, {QStringLiteral("Certidão"), QString(), QStringLiteral("R$ 10,00")}, true,
                                false);
        // Rows are counted from 1. The line feed inside the last cell reads back as two lines, and
        // the empty middle cell as an empty line.
        PreencheLinhaTabelaWord(*tabela, 2, {QStringLiteral("Selo & taxa"), QString(), QStringLiteral("1\n2")}, false,
                                true);
        // Without its marker in the text no table is created, and the empty optional tells the
        // caller so.
        EXPECT_FALSE(d.CriaTabela(QStringLiteral("OUTRA_TABELA"), 1, 1).has_value());
    });
    // The table splits its paragraph.
    EXPECT_EQ(lido->TextoCorpo(), QStringLiteral("antes \nCertidão\n\nR$ 10,00\nSelo & taxa\n\n1\n2\n depois"));
    const QString xml = DocxTeste::Parte(Caminho(QStringLiteral("saida.docx")), QStringLiteral("word/document.xml"));
    // The lazy quantifier ends each match at the nearest closing tag; a greedy one would join the
    // six cells into one match. The dot does not match a line feed, so a cell whose XML held one
    // would not be counted.
    QRegularExpression celula(QStringLiteral("<w:tc>.*?</w:tc>"));
    QStringList celulas;
    for (auto it = celula.globalMatch(xml); it.hasNext();)
        celulas << it.next().captured(0);
    ASSERT_EQ(celulas.size(), 6);
    // Cells are numbered along the rows: 0 to 2 are the first row, 3 to 5 the second. Bottom
    // borders belong to the first row, and cell 1 is the one without a right border.
    const struct {
        int indice;
        bool direita, inferior;
    } bordas[] = {{0, true, true}, {1, false, true}, {2, true, true}, {3, true, false}, {4, true, false}, {5, true, false}};
    for (const auto& b : bordas) {
        SCOPED_TRACE(b.indice);
        EXPECT_EQ(celulas[b.indice].contains(QStringLiteral("<w:right w:val=\"single\"")), b.direita);
        EXPECT_EQ(celulas[b.indice].contains(QStringLiteral("<w:bottom w:val=\"single\"")), b.inferior);
    }
    // The schema of WordprocessingML fixes the order of the borders within a cell, bottom before
    // right.
    EXPECT_LT(xml.indexOf(QStringLiteral("<w:bottom")), xml.indexOf(QStringLiteral("<w:right")));
}

TEST_F(PreenchimentoDocx, CabecalhosSoQuandoPedidoEUmaVezSoNoPrimeiroQueTemOMarcador)
{
    const QString corpo = Paragrafo({QStringLiteral("#NUM#")}) + Paragrafo({QStringLiteral("#INSERIR_QUEBRASEÇÃO#")})
                          + Paragrafo({QStringLiteral("fim")});
    const QStringList cabecalhos = {Paragrafo({QStringLiteral("Ofício #NUM#")})};
    auto lido = Preenche(
        corpo,
        [](TDocumentoWord& d) {
            // The breaks come before the filling, so the header marker already stands in three
            // sections when NUM is replaced, and the test can tell the first header from the
            // others.
            ASSERT_TRUE(d.InsereQuebrasSecao(QStringLiteral("#INSERIR_QUEBRASEÇÃO#"), 3));
            // The last argument extends the filling to the headers. The limit to one marker
            // applies to the body and to the headers separately: one 7 in the body and one in the
            // first header.
            SubstituiTextoWord(d, QStringLiteral("NUM"), QStringLiteral("7"), QStringLiteral("TEXTO"), QString(), true,
                               true);
        },
        cabecalhos);
    EXPECT_EQ(lido->Secoes(), 3);
    EXPECT_EQ(lido->TextosCabecalhos(),
              (QStringList{QStringLiteral("Ofício 7"), QStringLiteral("Ofício #NUM#"), QStringLiteral("Ofício #NUM#")}));
    EXPECT_EQ(lido->TextoCorpo().count(QStringLiteral("7")), 1);
    EXPECT_FALSE(lido->TextoCorpo().contains(QStringLiteral("INSERIR")));
    // Every section after the first starts on a new page with headers of its own.
    const QString xml = DocxTeste::Parte(Caminho(QStringLiteral("saida.docx")), QStringLiteral("word/document.xml"));
    EXPECT_EQ(xml.count(QStringLiteral("<w:type w:val=\"nextPage\"/>")), 2);
    EXPECT_EQ(lido->PartesCabecalho().size(), 3);
    // removeDuplicates returns how many entries it removed, so 0 means three different parts.
    // Sections that shared a part would show the same filled header.
    EXPECT_EQ(lido->PartesCabecalho().removeDuplicates(), 0);

    // With the last argument false the body is filled and the header keeps its marker.
    auto semCabecalho = Preenche(
        Paragrafo({QStringLiteral("#NUM#")}),
        [](TDocumentoWord& d) {
            SubstituiTextoWord(d, QStringLiteral("NUM"), QStringLiteral("8"), QStringLiteral("TEXTO"), QString(), false,
                               false);
        },
        cabecalhos);
    EXPECT_EQ(semCabecalho->TextoCorpo(), QStringLiteral("8"));
    EXPECT_EQ(semCabecalho->TextosCabecalhos(), QStringList{QStringLiteral("Ofício #NUM#")});
}

// Without the marker, InsereQuebrasSecao reports false and adds no section. DuplicaPagina(1) must
// leave the text as it was too.
TEST_F(PreenchimentoDocx, SemOMarcadorDeQuebraNadaMuda)
{
    auto lido = Preenche(Paragrafo({QStringLiteral("texto")}), [](TDocumentoWord& d) {
        EXPECT_FALSE(d.InsereQuebrasSecao(QStringLiteral("#INSERIR_QUEBRASEÇÃO#"), 3));
        d.DuplicaPagina(1);
    });
    EXPECT_EQ(lido->Secoes(), 1);
    EXPECT_EQ(lido->TextoCorpo(), QStringLiteral("texto"));
}
