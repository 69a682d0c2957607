// Printed reports read as a clerk reads the paper: every column title whole,
// no value cut short with an ellipsis, no text printed over other text, and no
// separator left dangling where half of a joined value is empty. The PDF is
// read back word by word with the boxes poppler finds for them.
#include "core/state/DataServidor.h"
#include "documents/relatorios/FrmRelIndiceNascimento.h"
#include "documents/relatorios/FrmRelOutrasInstituicoes.h"
#include "documents/relatorios/FrmRelRegistroIndigena.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QRectF>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Prints three reports from rows made for the purpose and reads each PDF back to find titles,
// names or separators that came out damaged. Each test inserts its rows, shows a form, fills the
// filters and calls Gera; the path of the PDF then goes to Defeitos, along with the titles
// TitulosColunas takes from the form's Report. Defeitos gets the positioned words from Palavras
// and returns a list of faults, so an empty list means a readable print. What geometry can't tell,
// such as a half of a joined value that should be absent, is checked afterwards on the plain text
// from Texto.
struct TPalavra {
    int pagina = 0;
    QRectF caixa;
    QString texto;
};

// The words of the PDF with their boxes, as `pdftotext -bbox` finds them.
std::vector<TPalavra> Palavras(const QString& p_Pdf)
{
    // The final "-" sends the result to standard output instead of a file beside the PDF, and that
    // output is what gets parsed here.
    const QString html = ExecutaFerramenta(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_Pdf, QStringLiteral("-")});
    // One pattern matches both a page opening and a whole word element, so a single pass meets
    // them in document order and each word can take the number of the last page opened. Groups 1
    // to 4 are the box and group 5 the text; on a page match they are all empty.
    static const QRegularExpression pagina(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                          "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<TPalavra> palavras;
    int numero = 0;
    for (auto it = pagina.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The count goes up before the words of the page are read, so the first page is 1, as a
        // reader would number it.
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++numero;
            continue;
        }
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        texto.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        // The box is built from its upper left and lower right corners, so its width and height
        // come out positive, which the overlap arithmetic in Defeitos relies on.
        palavras.push_back({numero,
                            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                            texto});
    }
    return palavras;
}

// Everything a reader would call cut or garbled, one line per fault.
QStringList Defeitos(const QString& p_Pdf, const QStringList& p_Titulos)
{
    QStringList defeitos;
    const std::vector<TPalavra> palavras = Palavras(p_Pdf);
    // A PDF without words is reported at once: the loops over words below would have nothing to
    // object to, and with no titles given a blank print would pass.
    if (palavras.empty())
        return {QStringLiteral("nenhuma palavra no PDF")};
    // Titles are looked up word by word because poppler splits at spaces and a title may wrap over
    // several lines. The set holds whole words, so a title word printed without its last letters
    // is not found. Where the word stands on the paper is not considered.
    QSet<QString> presentes;
    for (const TPalavra& p : palavras)
        presentes.insert(p.texto);
    for (const QString& titulo : p_Titulos)
        for (const QString& palavra : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!presentes.contains(palavra))
                defeitos << QStringLiteral("título \"%1\": a palavra \"%2\" não aparece inteira").arg(titulo, palavra);
    for (size_t i = 0; i < palavras.size(); ++i) {
        const TPalavra& a = palavras[i];
        // Three full stops and the single ellipsis character (U+2026) both count as a cut.
        if (a.texto.endsWith(QLatin1String("...")) || a.texto.endsWith(QChar(0x2026)))
            defeitos << QStringLiteral("valor cortado: \"%1\" (página %2)").arg(a.texto).arg(a.pagina);
        bool temDireita = false;
        for (size_t j = 0; j < palavras.size(); ++j) {
            const TPalavra& b = palavras[j];
            if (j == i || b.pagina != a.pagina)
                continue;
            // Boxes that merely touch, or lines set so tight that their boxes graze, are
            // tolerated: the shared area must be wider than 0.5 and taller than half the lower
            // box. With heights 10 and 8, a shared height of 3 passes and one of 5 is a fault.
            // Asking for j > i reports each pair once.
            const QRectF comum = a.caixa.intersected(b.caixa);
            if (j > i && comum.width() > 0.5 && comum.height() > 0.5 * std::min(a.caixa.height(), b.caixa.height()))
                defeitos << QStringLiteral("\"%1\" e \"%2\" impressos um sobre o outro (página %3)")
                                .arg(a.texto, b.texto)
                                .arg(a.pagina);
            // A neighbour on the right starts at or after this word's right edge, has its centre
            // less than 2 away vertically and begins less than 40 further on. For a word ending at
            // 200, one starting at 210 on the same line counts and one starting at 250 does not.
            // This runs for both orders of i and j, since a neighbour may come earlier in the
            // list.
            if (b.caixa.left() >= a.caixa.right() && std::abs(b.caixa.center().y() - a.caixa.center().y()) < 2 &&
                b.caixa.left() - a.caixa.right() < 40)
                temDireita = true;
        }
        // Only a slash standing as a word of its own is examined, so the ones inside dates such as
        // 10/02/2024 never count. A missing first half is not detected here.
        if (a.texto == QLatin1String("/") && !temDireita)
            defeitos << QStringLiteral("separador \"/\" sem a segunda parte (página %1)").arg(a.pagina);
    }
    return defeitos;
}

// Gathers what Defeitos must find printed: the column titles and, where the report has a card
// layout, the labels of each card line as well. The card is tested first because a report may have
// none.
QStringList TitulosColunas(const TRelatorio& p_Relatorio)
{
    QStringList t;
    for (const TColunaRelatorio& c : p_Relatorio.definicao.colunas)
        t << c.titulo.trimmed();
    if (p_Relatorio.definicao.ficha)
        for (const auto& linha : p_Relatorio.definicao.ficha->linhas)
            for (const TCampoFicha& c : linha)
                t << c.rotulo.trimmed();
    return t;
}

// Fixes the server date at 15 January 2025, so nothing printed from it depends on the day the
// tests run, and inserts city 1, which both city columns of Obito point to.
class LegibilidadeRelatoriosTest : public TTesteRelatorios {
protected:
    void SetUp() override
    {
        TTesteRelatorios::SetUp();
        DataServidor::Define(TDateTime::DeData(QDate(2025, 1, 15)));
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (1, 'SÃO JOSÉ DO RIO PRETO', 'SP', '3549805')");
    }
    void TearDown() override
    {
        // The date was set through a static call, so it is cleared here to keep it from reaching
        // tests that run later.
        DataServidor::Limpa();
        TTesteRelatorios::TearDown();
    }
    // Inserts a birth in book 3 whose page and term follow from the key: key 1 gives page 101 and
    // term 12341. The registration date is 10 February 2024 and the birth date 31 January 2024.
    // p_Extra holds further assignments in the form COLUMN=value, with the quotes already in place
    // for text.
    void Nascimento(int p_Cod, const QString& p_Nome, const QString& p_Mae, const QString& p_Pai,
                    const QStringList& p_Extra = {})
    {
        // An empty name becomes NULL rather than an empty text, which is how the tests make an
        // entry with one parent missing.
        auto texto = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + v + QLatin1Char('\''); };
        InsereLinha(QStringLiteral("NASCIMENTO"),
                    {"CODNASCIMENTO", "CODLOCALIDADE", "LIVRONASCIMENTO", "FOLHANASCIMENTO", "ORDEMNASCIMENTO",
                     "FRENTEVERSO", "DATAREGISTRO", "DATANASC", "NOME", "NOMEMAE", "NOMEPAI", "SEXO", "SITUACAOREGISTRO"},
                    {QString::number(p_Cod), "1", "3", QString::number(100 + p_Cod), QString::number(12340 + p_Cod), "'V'",
                     "'2024-02-10'", "'2024-01-31'", texto(p_Nome), texto(p_Mae), texto(p_Pai), "'M'", "'A'"},
                    p_Extra);
    }
    // Both parents are fixed and long, so each death puts pressure on the layout whatever name it
    // is given. The dates lie in February 2024, the month and year the Receita Federal test
    // selects.
    void Obito(int p_Cod, const QString& p_Nome, const QStringList& p_Extra)
    {
        InsereLinha(QStringLiteral("OBITO"),
                    {"CODOBITO", "CODLOCALIDADE", "LIVROOBITO", "FOLHAOBITO", "ORDEMOBITO", "DATAREGISTRO", "DATAOBITO",
                     "NOME", "NOMEPAI", "NOMEMAE", "SITUACAOREGISTRO", "SEXO", "UDVIDA", "IDADE", "CODNACAO",
                     "CODCIDADE_1", "CODCIDADE_2"},
                    {QString::number(p_Cod), "1", "4", QString::number(p_Cod), QString::number(p_Cod), "'2024-02-10'",
                     "'2024-02-09'", QLatin1Char('\'') + p_Nome + QLatin1Char('\''),
                     "'JOAQUIM FRANCISCO DE ALBUQUERQUE CAVALCANTI NETO'",
                     "'MARIA DAS GRAÇAS DE ALBUQUERQUE CAVALCANTI'", "'A'", "'M'", "'A'", "'83'", "1", "1", "1"},
                    p_Extra);
    }
};

// The three names share words: CAVALCANTI and DE are in all of them. Finding such a word in the
// text doesn't tell which name it came from; JOSÉ, CARLOS, PEREIRA and NETO belong to the father
// alone.
const char* const NOME_LONGO = "FRANCISCO DE ASSIS BENEDITO DOS SANTOS CAVALCANTI OLIVEIRA";
const char* const MAE_LONGA = "MARIA APARECIDA DE FÁTIMA DOS SANTOS ALBUQUERQUE CAVALCANTI";
const char* const PAI_LONGO = "JOSÉ CARLOS BENEDITO DE OLIVEIRA CAVALCANTI PEREIRA NETO";

TEST_F(LegibilidadeRelatoriosTest, BirthIndexPrintsWholeTitlesAndNamesAndNoDanglingSeparator)
{
    Nascimento(1, QString::fromUtf8(NOME_LONGO), QString::fromUtf8(MAE_LONGA), QString::fromUtf8(PAI_LONGO));
    // With the first entry, these two cover the cases of the joined parents: both present, mother
    // only and father only.
    Nascimento(2, QStringLiteral("ANA SEM PAI"), QStringLiteral("BEATRIZ SOUZA"), QString());
    Nascimento(3, QStringLiteral("CARLOS SEM MAE"), QString(), QStringLiteral("DANIEL LIMA"));
    TFrmRel_IndiceNascimento f;
    f.show();
    // Book 3 is the one Nascimento writes, so the three entries are selected.
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty()) << Mensagens();
    const QStringList defeitos = Defeitos(pdf, TitulosColunas(f.Report));
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(QLatin1Char('\n')).toStdString();
    const QString texto = Texto(pdf);
    // The first of these repeats on the text what Defeitos checks by position; the second is the
    // only check for a slash left in front of a lone father. The third shows that he is printed at
    // all, without which the absence of his slash would prove nothing.
    EXPECT_FALSE(texto.contains(QStringLiteral("BEATRIZ SOUZA /")));
    EXPECT_FALSE(texto.contains(QStringLiteral("/ DANIEL LIMA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("DANIEL LIMA")));
    // The father's half of a long pair is printed whole, on the line's further lines.
    for (const QString& palavra : QString::fromUtf8(PAI_LONGO).split(QLatin1Char(' ')))
        EXPECT_TRUE(texto.contains(palavra)) << palavra.toStdString();
}

TEST_F(LegibilidadeRelatoriosTest, ReceitaFederalListPrintsWholeValuesAndNoEmptyStateHeader)
{
    Obito(1, QString::fromUtf8(NOME_LONGO),
          {"RG_NUMERO='111222333'", "RG_SIGLAORGAO='SSP'", "RG_UF='MG'", "ESTADOCIVILFALECIDO='4'"});
    // The second entry has a document number and state but no issuing body, and the third has no
    // document at all, so both partial and empty data reach the card.
    Obito(2, QStringLiteral("BETO UNIDO"), {"RG_NUMERO='222'", "RG_UF='MG'", "ESTADOCIVILFALECIDO='5'"});
    Obito(3, QStringLiteral("CARLA SEM RG"), {"ESTADOCIVILFALECIDO='3'"});
    TfrmFRPreviewRelOutrasInstituicoes f;
    f.show();
    f.QZ_ComboSelecao_Mes->SetTexto(QStringLiteral("02"), -1);
    // A QSpinBox pulls a value above its maximum down to it, so the maximum is raised before 2024
    // is set.
    f.cxSpinEditAno->setMaximum(2025);
    f.cxSpinEditAno->setValue(2024);
    f.QZ_ComboSelecao_Instituicao->SetTexto(QStringLiteral("G"), -1);
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty()) << Mensagens();
    const QStringList defeitos = Defeitos(pdf, TitulosColunas(f.Report));
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(QLatin1Char('\n')).toStdString();
    const QString texto = Texto(pdf);
    // Long states wrap inside their place on the card, every word printed.
    for (const char* palavra : {"SEPARADO(A)", "JUDICIALMENTE", "UNIÃO", "CONSENSUAL"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(palavra))) << palavra;
    EXPECT_TRUE(texto.contains(QStringLiteral("CARLA SEM RG")));
    // The pattern finds the label followed by nothing but white space up to a line end. An entry
    // without a state, such as the third, must leave the label out too.
    EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("Estado emissor do RG:\\s*\\n"))));
}

TEST_F(LegibilidadeRelatoriosTest, IndigenousListPrintsWholeTitlesAndNames)
{
    Sql("INSERT INTO POSTOINDIGENA (COD_PIN, DESCRICAO) VALUES (1, 'POSTO INDÍGENA ALDEIA AZUL DO RIO VERDE')");
    Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (1, 'GUARANI KAIOWÁ')");
    Nascimento(1, QString::fromUtf8(NOME_LONGO), QString::fromUtf8(MAE_LONGA), QString::fromUtf8(PAI_LONGO),
               {"INDIGENA='S'", "COD_PIN=1", "COD_ETNIA=1", "RANI_LIVRO='7'", "RANI_FOLHA='12'", "RANI_TERMO='345'",
                "DATA_RANI='2024-02-05'"});
    // This entry has no father, ethnicity or RANI data, so the list is also laid out with empty
    // cells.
    Nascimento(2, QStringLiteral("KAUÊ"), QStringLiteral("JACIRA"), QString(), {"INDIGENA='S'", "COD_PIN=1"});
    TFrmRel_RelacaoRegistroIndigena f;
    f.show();
    // The period covers the registration date of both entries (10 February) and the RANI date of
    // the first (5 February), but not their birth date of 31 January.
    f.QZ_DateEdit_DataInicial->DefineData(TDateTime::DeData(QDate(2024, 2, 1)));
    f.QZ_DateEdit_DataFinal->DefineData(TDateTime::DeData(QDate(2024, 2, 29)));
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty()) << Mensagens();
    const QStringList defeitos = Defeitos(pdf, TitulosColunas(f.Report));
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(QLatin1Char('\n')).toStdString();
    const QString texto = Texto(pdf);
    for (const char* nome : {NOME_LONGO, MAE_LONGA, PAI_LONGO})
        for (const QString& palavra : QString::fromUtf8(nome).split(QLatin1Char(' ')))
            EXPECT_TRUE(texto.contains(palavra)) << palavra.toStdString();
}

}  // namespace
