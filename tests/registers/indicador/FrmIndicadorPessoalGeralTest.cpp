// The general personal index under the offscreen platform, on a real
// database: the statement the screen builds, the rows it finds and the
// restriction it points out.
#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "core/system/Log.h"
#include "registers/indicador/FrmIndicadorPessoalGeral.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QApplication>
#include <QBrush>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Searches a seeded database through the real screen and compares the rows, the recorded messages
// and the state of the widgets. SetUp writes five clients and three restrictions before it builds
// the form, so a search finds them at once. Most checks go through Localiza, which turns field
// values into a click and the resulting dataset into text rows, while the statement itself is read
// from MontaConsulta without a search. Messages land in a recorder shared by the searches of a
// test, so it has to be cleared before a search whose messages are counted.
class FrmIndicadorPessoalGeralTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        // The rows overlap on purpose of the cases below: client 1 shares only the name with
        // restriction 1, whose CPF differs, client 5 shares only the CPF with restriction 2, and
        // restriction 3 matches no client at all. Changing a name or a CPF here changes the rows
        // expected in several tests.
        Cliente(1, "JOAO DA SILVA", "F", "52998224725", "");
        Cliente(2, "JOAO DA SILVA SAURO", "F", "11144477735", "");
        Cliente(3, "JOANA PEREIRA", "F", "", "");
        Cliente(4, "CONSTRUTORA JOAO LTDA", "J", "", "11222333000181");
        Cliente(5, "MARIA SOUZA", "F", "39053344705", "");
        Sql("INSERT INTO RESTRICAO_PESSOA (ID_RES_PESSOA, NOME, CPF, MOTIVO) VALUES (1, 'JOAO DA SILVA', '71428793860', "
            "'MANDADO DE PRISÃO')");
        Sql("INSERT INTO RESTRICAO_PESSOA (ID_RES_PESSOA, NOME, CPF, MOTIVO) VALUES (2, 'OUTRO NOME', '39053344705', "
            "'CPF CANCELADO')");
        Sql("INSERT INTO RESTRICAO_PESSOA (ID_RES_PESSOA, NOME, CPF, MOTIVO) VALUES (3, 'NINGUEM', '00000000191', "
            "'SEM CADASTRO')");
        m_Form = std::make_unique<TFrmIndicadorPessoalGeral>();
        m_Form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, the reverse of SetUp, so its dataset
        // does not outlive what the base prepared.
        m_Form.reset();
        TTesteRegistros::TearDown();
    }
    // The code is also the last digit of the registration date, so it must be from 1 to 9: 7 gives
    // 2024-03-07. The name goes between quotes as it is and must hold no apostrophe. An empty CPF
    // or CNPJ is stored as NULL through NULLIF.
    void Cliente(int p_Codigo, const char* p_Nome, const char* p_Tipo, const char* p_CPF, const char* p_CNPJ)
    {
        const QString nome = QString::fromUtf8(p_Nome);
        // The first arg fills both places of %1. The second call replaces %2 to %6 in one pass, so
        // a percent sign inside a value is not taken for a place marker.
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOME_FONETICO, TIPOCLIENTE, CPF, CNPJ, "
                           "MESMOENDERECOCONJUGE, DATACADASTRO) VALUES (%1, '%2', '%3', '%4', NULLIF('%5', ''), "
                           "NULLIF('%6', ''), 'N', '2024-03-0%1')")
                .arg(p_Codigo)
                .arg(nome, ChaveFonetica(nome), QString::fromLatin1(p_Tipo), QString::fromLatin1(p_CPF),
                     QString::fromLatin1(p_CNPJ)));
    }
    // Fills the screen, presses "Localizar" and answers the rows as NOME|FUNCAO|RESTRICAO.
    QStringList Localiza(const QString& p_Nome, const QString& p_CPF = {}, const QString& p_CNPJ = {},
                         bool p_Exato = false, bool p_Fonetico = false)
    {
        TFrmIndicadorPessoalGeral& f = *m_Form;
        // Every field and both boxes are set on each call, the omitted ones to empty or unchecked,
        // so nothing of an earlier search stays in the next one.
        f.QZ_TextEdit_Nome->setText(p_Nome);
        f.QZ_ValidadorDoc_CPF->DefineTexto(p_CPF);
        f.QZ_ValidadorDoc_CNPJ->DefineTexto(p_CNPJ);
        f.findChild<TQZ_CheckBox*>("QZ_CheckBox_NomeExato")->setChecked(p_Exato);
        f.findChild<TQZ_CheckBox*>("QZ_CheckBox_Fonetico")->setChecked(p_Fonetico);
        f.findChild<QPushButton*>("BtBtnLocalizar")->click();
        QStringList linhas;
        // An inactive dataset gives the same empty list as a search without rows. A caller that
        // must tell them apart looks at Ativo() or at the message.
        if (!f.CDSBusca.Ativo())
            return linhas;
        for (f.CDSBusca.Primeiro(); !f.CDSBusca.Fim(); f.CDSBusca.Proximo())
            linhas << f.CDSBusca.CampoPorNome("NOME").ComoTexto() + '|' +
                          f.CDSBusca.CampoPorNome("FUNCAO").ComoTexto() + '|' +
                          f.CDSBusca.CampoPorNome("RESTRICAO").ComoTexto();
        // The walk leaves the cursor past the last row, so it is put back on the first one for the
        // checks that follow.
        f.CDSBusca.Primeiro();
        return linhas;
    }
    std::unique_ptr<TFrmIndicadorPessoalGeral> m_Form;
};

// Rows are compared in order as well as in content. The statement sorts by name and then by CPF,
// so the client JOAO DA SILVA, with 52998224725, comes before the restriction of the same name,
// with 71428793860.
TEST_F(FrmIndicadorPessoalGeralTest, EachArgumentSetsItsConditionAndTheModeTellsHowTheNameMatches)
{
    struct Caso {
        const char* nome;
        const char* cpf;
        const char* cnpj;
        bool exato, fonetico;
        QStringList esperado;
    };
    const QString pf = QStringLiteral("PESSOA FÍSICA");
    const Caso casos[] = {
        // Name start: both JOAOs and their restriction, not the company (it does not start with JOAO).
        {"JOAO DA", "", "", false, false,
         {"JOAO DA SILVA|" + pf + "|", "JOAO DA SILVA|RESTRIÇÃO|MANDADO DE PRISÃO", "JOAO DA SILVA SAURO|" + pf + "|"}},
        // Exact name: only the first, with its restriction.
        {"JOAO DA SILVA", "", "", true, false,
         {"JOAO DA SILVA|" + pf + "|", "JOAO DA SILVA|RESTRIÇÃO|MANDADO DE PRISÃO"}},
        // A name and a CPF: both must match.
        {"JOAO", "11144477735", "", false, false, {"JOAO DA SILVA SAURO|" + pf + "|"}},
        // The CPF alone: the person and the restriction recorded on that CPF under another name.
        {"", "39053344705", "", false, false, {"MARIA SOUZA|" + pf + "|", "OUTRO NOME|RESTRIÇÃO|CPF CANCELADO"}},
        // A CPF no client holds still shows its restriction.
        {"", "00000000191", "", false, false, {"NINGUEM|RESTRIÇÃO|SEM CADASTRO"}},
        {"", "", "11222333000181", false, false, {"CONSTRUTORA JOAO LTDA|PESSOA JURÍDICA|"}},
        // The phonetic key of a spelling variant finds the same persons.
        {"JOAO DA SILLVA", "", "", false, true,
         {"JOAO DA SILVA|" + pf + "|", "JOAO DA SILVA|RESTRIÇÃO|MANDADO DE PRISÃO", "JOAO DA SILVA SAURO|" + pf + "|"}},
        {"ZULEIDE", "", "", false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.cpf + "/" + c.cnpj);
        // Cleared for each case, so that the count of messages below belongs to this search alone.
        Gravador().Limpa();
        EXPECT_EQ(Localiza(QString::fromUtf8(c.nome), c.cpf, c.cnpj, c.exato, c.fonetico), c.esperado);
        // The expected rows also choose the expected message: a case without rows must bring
        // exactly one notice, and a case with rows must bring none, not even when one of them is a
        // restriction.
        if (c.esperado.isEmpty()) {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum cliente localizado para os dados informados.");
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
        } else {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        }
    }
}

// The procedure takes name, CPF, CNPJ and mode, in that order. The mode is 'N' with no box
// checked, 'F' with the phonetic box and 'S' with the exact one.
TEST_F(FrmIndicadorPessoalGeralTest, TheStatementCarriesTheQuotedArgumentsAndTheMode)
{
    TFrmIndicadorPessoalGeral& f = *m_Form;
    const QString fim = QStringLiteral(") ORDER BY NOME, CPF, TIPO, FUNCAO, LIVRO, FOLHA, TERMO");
    const QString inicio =
        QStringLiteral("SELECT NOME, CPF, CNPJ, TIPO, FUNCAO, LIVRO, FOLHA, TERMO, DATA, RESTRICAO FROM CONSULTA_CLIENTES(");

    // A CPF alone: an empty quoted name and the default mode.
    f.QZ_ValidadorDoc_CPF->DefineTexto("52998224725");
    EXPECT_EQ(f.MontaConsulta(), inicio + "'', '52998224725', '', 'N'" + fim);

    f.QZ_ValidadorDoc_CPF->DefineTexto("");
    // The outer spaces must be gone before the name is used, and the apostrophe shows how it is
    // quoted. With the phonetic box checked, the key of the trimmed name is sent in place of the
    // name.
    f.QZ_TextEdit_Nome->setText("  D'AVILA SOUZA ");
    f.QZ_CheckBox_Fonetico->setChecked(true);
    EXPECT_EQ(f.MontaConsulta(), inicio + QuotedStr(ChaveFonetica("D'AVILA SOUZA")) + ", '', '', 'F'" + fim);
    // Were the key equal to the name, the comparison above would pass even if the plain name were
    // sent.
    EXPECT_NE(ChaveFonetica("D'AVILA SOUZA"), "D'AVILA SOUZA");

    // The two boxes exclude each other.
    f.QZ_CheckBox_NomeExato->setChecked(true);
    EXPECT_FALSE(f.QZ_CheckBox_Fonetico->isChecked());
    // Inside a SQL literal an apostrophe is doubled, so D'AVILA SOUZA is written 'D''AVILA SOUZA'
    // and the procedure receives the single one.
    EXPECT_EQ(f.MontaConsulta(), inicio + "'D''AVILA SOUZA', '', '', 'S'" + fim);
    f.QZ_CheckBox_Fonetico->setChecked(true);
    EXPECT_FALSE(f.QZ_CheckBox_NomeExato->isChecked());

    // An apostrophe reaches the procedure as part of the name and finds nothing.
    f.QZ_CheckBox_Fonetico->setChecked(false);
    Gravador().Limpa();
    EXPECT_TRUE(Localiza("X') UNION SELECT 1 FROM RDB$DATABASE --").isEmpty());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum cliente localizado para os dados informados.");
}

TEST_F(FrmIndicadorPessoalGeralTest, ABroadSearchShowsItsFirstPersonsItsRestrictionsAndSaysThereAreMore)
{
    // 1,001 persons named MARIA, the last of them under a restriction.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I <= 2000) DO BEGIN "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, MESMOENDERECOCONJUGE) VALUES (:I, 'MARIA ' || :I, 'F', "
        "'N'); I = I + 1; END END");
    // With a NULL CPF this restriction can be reached by its name only.
    Sql("INSERT INTO RESTRICAO_PESSOA (ID_RES_PESSOA, NOME, CPF, MOTIVO) VALUES (4, 'MARIA 2000', NULL, 'ORDEM "
        "JUDICIAL')");
    TFrmIndicadorPessoalGeral& f = *m_Form;
    const QStringList linhas = Localiza("MARIA");
    EXPECT_EQ(linhas.size(), LIMITE_LINHAS_PESQUISA);
    // A plain cut at the limit would lose this row, as its name sorts after the first 1,000. It
    // must be shown all the same, within the limit.
    EXPECT_TRUE(linhas.contains(QStringLiteral("MARIA 2000|RESTRIÇÃO|ORDEM JUDICIAL")));
    EXPECT_TRUE(f.LblRestricao->isVisible());
    EXPECT_TRUE(f.LblMaisRegistros->isVisible());
    EXPECT_EQ(f.LblMaisRegistros->text(), QStringLiteral("Exibidos os primeiros 1000 registros localizados. Há mais "
                                                         "registros: refine a pesquisa para vê-los."));
    // However the restriction got among the rows, the dataset must not be left with changes that
    // look like edits by the clerk.
    EXPECT_FALSE(f.CDSBusca.TemAlteracoes());

    // A narrower search shows every row, in the grid's order, and no line.
    const QStringList poucas = Localiza("MARIA 200");
    EXPECT_EQ(poucas, (QStringList{"MARIA 2000|PESSOA FÍSICA|", "MARIA 2000|RESTRIÇÃO|ORDEM JUDICIAL"}));
    EXPECT_FALSE(f.LblMaisRegistros->isVisible());
}

TEST_F(FrmIndicadorPessoalGeralTest, NothingToSearchForIsRefusedWithoutRunningTheProcedure)
{
    // Spaces alone count as no name. The inactive dataset checked below shows that the refusal
    // comes before the query is opened.
    m_Form->QZ_TextEdit_Nome->setText("   ");
    m_Form->findChild<QPushButton*>("BtBtnLocalizar")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Você deve informar um Nome, CPF ou CNPJ.");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
    EXPECT_FALSE(m_Form->CDSBusca.Ativo());
    // isVisibleTo asks whether the label would show if the form did, so the answer does not depend
    // on the form being on screen.
    EXPECT_FALSE(m_Form->findChild<QLabel*>("LblRestricao")->isVisibleTo(m_Form.get()));
}

TEST_F(FrmIndicadorPessoalGeralTest, ARestrictionInTheMiddleShowsTheLabelPaintsItsCellAndTheGridStartsAtTheTop)
{
    // The restriction is the second of three rows, so both the label and the return to the top are
    // checked with ordinary rows around it.
    const QStringList linhas = Localiza("JOAO DA");
    ASSERT_EQ(linhas.size(), 3);
    auto* rotulo = m_Form->findChild<QLabel*>("LblRestricao");
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_EQ(rotulo->text(), "RESTRIÇÃO");
    EXPECT_EQ(m_Form->CDSBusca.NumeroRegistro(), 1);

    auto* grade = m_Form->findChild<QTableView*>("cxGrdBusca");
    QAbstractItemModel* modelo = grade->model();
    ASSERT_EQ(modelo->rowCount(), 3);
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Nome", "CPF", "CNPJ", "Tipo", "Função", "Livro", "Folha", "Termo/Ficha", "Data",
                                    "Restrição"}));
    // The dataset keeps the bare digits and the model formats them: 52998224725 is shown as
    // 529.982.247-25.
    EXPECT_EQ(modelo->index(0, 1).data().toString(), "529.982.247-25");
    EXPECT_EQ(modelo->index(1, 4).data().toString(), "RESTRIÇÃO");
    EXPECT_EQ(modelo->index(1, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(modelo->index(1, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    // An invalid value means that the model sets no background here, so ordinary rows keep the
    // grid's own colour.
    EXPECT_FALSE(modelo->index(0, 4).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grade->currentIndex().row(), 0);

    // The log lines are written whatever the log switch.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    // Only plain ASCII fragments are searched for, so the raw bytes can be compared without
    // decoding accented letters.
    EXPECT_TRUE(texto.contains("Saiu do loop de restri"));
    EXPECT_TRUE(texto.contains("Saiu da consulta restri"));

    // A search without restrictions hides the label again.
    EXPECT_EQ(Localiza("MARIA").size(), 2);
    // JOANA PEREIRA has no CPF and no restriction under her name, so this is the search that must
    // hide the label.
    Localiza("JOANA");
    EXPECT_FALSE(rotulo->isVisible());
}

TEST_F(FrmIndicadorPessoalGeralTest, TheEntryNumberIsShownWithThousandsPoints)
{
    Cliente(7, "ZACARIAS", "F", "", "");
    // Cliente puts the code into a date, where 12345 would not fit, so the large code is set
    // afterwards. For a client the Termo/Ficha column, number 7, shows this code.
    Sql("UPDATE CLIENTE SET CODCLIENTE = 12345 WHERE CODCLIENTE = 7");
    ASSERT_EQ(Localiza("ZACARIAS").size(), 1);
    EXPECT_EQ(m_Form->findChild<QTableView*>("cxGrdBusca")->model()->index(0, 7).data().toString(), "12.345");
}

}  // namespace
