// The CRC registry export form on a database made by criabanco: the period
// it proposes, the lists a period loads with their counts, marking,
// unmarking and toggling, the file read back by the independent reader
// holding exactly the marked acts, the limit of 2,500 acts checked before
// any earlier file moves, the earlier file filed as processed under a free
// name, and the form opened from the ribbon through the program's wiring.
#include "core/base/Datas.h"
#include "core/base/Matricula.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "exports/crc/FrmExportaCRCRegistro.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/exports/crc/LeituraCargaCRC.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DatasTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using DatasTeste::D;

// The name for the period that the fixture's date, 15 March 2021, leads to: the 1st to the 10th,
// each date as day, month and year.
const char* const ARQUIVO = "CRC_REGISTRO_01_03_2021_A_10_03_2021.xml";

// Days 1 to 10 give the 21st to the end of the month before, days 11 to 20 give the 1st to the
// 10th, and days 21 onwards give the 11th to the 20th.
TEST(PeriodoDecendioAnterior, TheLastTenDaysAlreadyOver)
{
    struct Caso {
        QDate hoje, inicio, fim;
    };
    // The rows sit on the edges: 10 January goes back to 21 to 31 December of the previous year,
    // the 20th still gives the 1st to the 10th while the 21st gives the 11th to the 20th, and 2024
    // ends February on the 29th. The 31st gives the same period as the 21st.
    const Caso casos[] = {
        {{2021, 3, 5}, {2021, 2, 21}, {2021, 2, 28}},  {{2024, 3, 5}, {2024, 2, 21}, {2024, 2, 29}},
        {{2021, 3, 15}, {2021, 3, 1}, {2021, 3, 10}},  {{2021, 3, 25}, {2021, 3, 11}, {2021, 3, 20}},
        {{2021, 1, 10}, {2020, 12, 21}, {2020, 12, 31}}, {{2021, 3, 11}, {2021, 3, 1}, {2021, 3, 10}},
        {{2021, 3, 20}, {2021, 3, 1}, {2021, 3, 10}},  {{2021, 3, 21}, {2021, 3, 11}, {2021, 3, 20}},
        {{2021, 3, 31}, {2021, 3, 11}, {2021, 3, 20}},
    };
    for (const Caso& c : casos) {
        QDate inicio, fim;
        PeriodoDecendioAnterior(c.hoje, inicio, fim);
        EXPECT_EQ(inicio, c.inicio) << c.hoje.toString().toStdString();
        EXPECT_EQ(fim, c.fim) << c.hoje.toString().toStdString();
    }
}

// Shared ground for the form's tests: a database of its own, a fixed office code, folder and
// server date, and a form created on first use. Buttons are clicked as a user would, and the
// messages are read from the recorder.
class FrmExportaCRCRegistroTest : public TTesteComServidor {
protected:
    FrmExportaCRCRegistroTest()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // This code becomes the CNS of the file and the start of the registration numbers the
        // tests expect.
        TInfoEmpresa::CodServentia = "123456";
        TInfoConexao::PastaSistema = Pasta();
        // Must be set before the form is created, since the form proposes its period from this
        // date.
        DataServidor::Define(D(2021, 3, 15));
    }
    void TearDown() override
    {
        // The form goes first, while the state and the database it works on are still there.
        m_Form.reset();
        DataServidor::Limpa();
        TInfoConexao::PastaSistema.clear();
        TTesteComServidor::TearDown();
    }
    // Creates the form when first asked for, so a test can insert rows or change the date before
    // it. After m_Form.reset() the next call builds a new one.
    TFrmExportaCRCRegistro& Form()
    {
        if (!m_Form) {
            m_Form = std::make_unique<TFrmExportaCRCRegistro>();
            m_Form->resize(1000, 600);
            m_Form->show();
            QApplication::processEvents();
        }
        return *m_Form;
    }
    // The texts of the messages recorded since the last clearing, in order.
    QStringList Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    void Carrega()
    {
        // Clears the recorder first, so Mensagens afterwards holds only what this load said. Gera
        // does the same for the export.
        Gravador().Limpa();
        Form().cxButtonProcessar->click();
        QApplication::processEvents();
    }
    void Gera()
    {
        Gravador().Limpa();
        Form().BtBtnExportaXMLCRC_SIRC->click();
        QApplication::processEvents();
    }
    QString Transmitir() const { return Pasta() + "CRC_SIRC/REGISTRO/A_TRANSMITIR/"; }
    QString Processado() const { return Pasta() + "CRC_SIRC/REGISTRO/PROCESSADO/"; }
    QStringList Arquivos(const QString& p_Pasta) const { return QDir(p_Pasta).entryList(QDir::Files, QDir::Name); }
    // Inserts the births in a loop inside a single Firebird statement, which keeps thousands of
    // rows to one call. Code, number in the name and order are the same value: the second of
    // Nascimentos(1, 3) is "NASCIDO 2" with order 2. No MATRICULA is stored, so the export has to
    // build it.
    void Nascimentos(int p_Primeiro, int p_Quantos, const char* p_Data = "2021-03-05")
    {
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %2) DO BEGIN "
                           "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, SEXO, DATAREGISTRO, "
                           "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO) VALUES (%1 + :I, 1, "
                           "'NASCIDO ' || (%1 + :I), 'MÃE', 'F', '%3', 12, 34, %1 + :I); I = I + 1; END END")
                .arg(p_Primeiro)
                .arg(p_Quantos)
                .arg(QString::fromLatin1(p_Data)));
    }
    // The day is one digit after a fixed zero and starts at 2, so at most 8 deaths can be asked
    // for: the eighth falls on the 09th and a ninth would give the invalid day 010.
    void Obitos(int p_Primeiro, int p_Quantos)
    {
        for (int i = 0; i < p_Quantos; ++i)
            Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, DATAREGISTRO, DATAOBITO, LIVROOBITO, "
                               "FOLHAOBITO, ORDEMOBITO, UDVIDA, IDADE, RG_ORGAOEMISSOR, NATIMORTO) VALUES (%1, 1, "
                               "'FALECIDO %1', '2021-03-0%2', '2021-03-01', 3, 4, %1, 'A', 45, '90', 'N')")
                    .arg(p_Primeiro + i)
                    .arg(2 + i));
    }
    std::unique_ptr<TFrmExportaCRCRegistro> m_Form;
};

}  // namespace

TEST_F(FrmExportaCRCRegistroTest, ProposesThePeriodAndAnEmptyPeriodSaysSo)
{
    for (const auto& [hoje, inicio, fim] : {std::tuple{D(2021, 3, 5), "21/02/2021", "28/02/2021"},
                                            std::tuple{D(2024, 3, 5), "21/02/2024", "29/02/2024"},
                                            std::tuple{D(2021, 3, 15), "01/03/2021", "10/03/2021"},
                                            std::tuple{D(2021, 3, 25), "11/03/2021", "20/03/2021"}}) {
        // The date is changed before the old form is dropped, so the one built by the next Form()
        // works out its period from the new date.
        DataServidor::Define(hoje);
        m_Form.reset();
        EXPECT_EQ(Form().DtEdtInicial->Data().TextoData(), inicio);
        EXPECT_EQ(Form().DtEdtFinal->Data().TextoData(), fim);
        // Export stays disabled until a load has found something.
        EXPECT_FALSE(Form().BtBtnExportaXMLCRC_SIRC->isEnabled());
        EXPECT_EQ(Form().LblVersaoLayoutXML->text(), QString::fromUtf8("XML: Versão do layout: 2.7"));
    }
    // The database has no acts, so the load answers with the message and leaves the export
    // disabled.
    Carrega();
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("Nenhum registro Localizado para\r\ngeração do Arquivo.")});
    EXPECT_FALSE(Form().BtBtnExportaXMLCRC_SIRC->isEnabled());
    // An empty start date is refused with a message of its own before anything else is said.
    Form().DtEdtInicial->DefineData(TDateTime());
    Carrega();
    EXPECT_EQ(Mensagens(), QStringList{"Informe a data Inicial."});
}

TEST_F(FrmExportaCRCRegistroTest, MarksCountsAndTheMarkedActsAloneReachTheFile)
{
    Nascimentos(1, 3);
    Obitos(1, 2);
    // The next three inserts make one transcribed birth: the person, the entry in the book and the
    // link between them. It has its own MATRICULA, which must reach the file unchanged.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (1, 'TRANSCRITA', 'F')");
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, MATRICULA) VALUES (1, 1, 1, "
        "1, 'N', '2021-03-03', 'M-TRANSCRITA')");
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 1, "
        "30, 'N')");
    // Loading again reads the lists afresh and counts them once.
    Carrega();
    Carrega();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    ASSERT_TRUE(Form().BtBtnExportaXMLCRC_SIRC->isEnabled());
    // The lists are births at 0, marriages at 1 and deaths at 2.
    EXPECT_EQ(Form().Totais[0]->text(), "3");
    EXPECT_EQ(Form().Totais[2]->text(), "2");
    // A list that loaded nothing shows an empty total, not "0"; the zero appears below, when a
    // loaded list has all its marks removed.
    EXPECT_EQ(Form().Totais[1]->text(), "");
    // 3 births, 2 deaths and the transcribed birth, which is counted here but not in the births'
    // own total.
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "6");
    // The grid shows the mark as a check box and its captions.
    TModeloGrid* modelo = ModeloGridDe(*Form().Grades[0]);
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->TituloColuna(modelo->ColunaDoCampo("ENVIAR")), "Enviar");
    EXPECT_TRUE(modelo->ColunaCheckBox(modelo->ColunaDoCampo("ENVIAR")));

    Form().BotoesDesmarcar[0]->click();
    EXPECT_EQ(Form().Totais[0]->text(), "0");
    // Without the 3 births, 2 deaths and the transcription remain.
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "3");
    // Marking all of a list already marked changes nothing but its count.
    Form().BotoesMarcar[2]->click();
    EXPECT_EQ(Form().Totais[2]->text(), "2");
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "3");
    // The space bar on the first death unmarks it; the row turns red.
    QTableView& obitos = *Form().Grades[2];
    // The key acts on the current row, so the row has to be chosen before the event is sent.
    obitos.setCurrentIndex(obitos.model()->index(0, 1));
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&obitos, &espaco);
    EXPECT_EQ(Form().Totais[2]->text(), "1");
    // One death and the transcription are left.
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "2");
    EXPECT_EQ(obitos.model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Toggling the second birth marks it alone.
    QTableView& nascimentos = *Form().Grades[0];
    nascimentos.setCurrentIndex(nascimentos.model()->index(1, 1));
    // Works on the current row of the given list, here the second birth, all of which were
    // unmarked above.
    Form().InverteMarcaCRC(0);
    EXPECT_EQ(Form().Totais[0]->text(), "1");
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "3");

    Gera();
    ASSERT_EQ(Mensagens(), QStringList{QStringLiteral("Arquivo gerado com sucesso.\r\n") + Pasta() +
                                       "CRC_SIRC/REGISTRO/A_TRANSMITIR\r\n" + ARQUIVO});
    EXPECT_EQ(Gravador().mensagens.front().caminhoArquivo, Pasta() + "CRC_SIRC/REGISTRO/A_TRANSMITIR");
    // After a successful export the button is disabled, so the same load isn't exported twice by a
    // second click.
    EXPECT_FALSE(Form().BtBtnExportaXMLCRC_SIRC->isEnabled());
    const LeituraCargaCRC::TLeitura l = LeituraCargaCRC::ConfereDocumento(Transmitir() + ARQUIVO, "123456");
    ASSERT_EQ(l.Movimentos(),
              (QStringList{"MOVIMENTONASCIMENTOTN", "MOVIMENTONASCIMENTOTN", "MOVIMENTOOBITOTO"}));
    // The transcribed birth goes out as a birth, after the one from the births' list and before
    // the deaths.
    EXPECT_EQ(l.atos[0].inclusao.Texto("NOMEREGISTRADO"), "NASCIDO 2");
    // Built from the inserted row: year 2021, book 12, leaf 34 and order 2. The death below has 4
    // in place of the 1 before the book, then book 3, leaf 4 and order 2, as the first death was
    // unmarked.
    EXPECT_EQ(l.atos[0].inclusao.Texto("MATRICULA"),
              MontaMatricula("123456", 1, 2021, 1, 12, 34, 2, D(2010, 1, 1)));
    EXPECT_EQ(l.atos[1].inclusao.Texto("NOMEREGISTRADO"), "TRANSCRITA");
    EXPECT_EQ(l.atos[1].inclusao.Texto("MATRICULA"), "M-TRANSCRITA");
    EXPECT_EQ(l.atos[2].inclusao.Texto("MATRICULA"), MontaMatricula("123456", 1, 2021, 4, 3, 4, 2, D(2010, 1, 1)));
}

TEST_F(FrmExportaCRCRegistroTest, TheLimitIsCheckedBeforeAnyEarlierFileMoves)
{
    // One act more than the limit.
    Nascimentos(1, 2501);
    Carrega();
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "2.501");
    // A file of an earlier export waits to be sent, and PROCESSADO already
    // holds one of that name.
    QDir().mkpath(Transmitir());
    QDir().mkpath(Processado());
    // Each file holds its own path as content, so it can be told later which of the two is which.
    for (const QString& f : {Transmitir() + ARQUIVO, Processado() + ARQUIVO}) {
        QFile a(f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(f.toUtf8());
    }
    Gera();
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("O número máximo de registros a ser exportado é de 2.500")});
    // Both folders are as before: a refused export must not file away a load that still waits to
    // be sent.
    EXPECT_EQ(Arquivos(Transmitir()), QStringList{ARQUIVO});
    EXPECT_EQ(Arquivos(Processado()), QStringList{ARQUIVO});
    // The button stays enabled, so the user can unmark acts and try again without loading.
    EXPECT_TRUE(Form().BtBtnExportaXMLCRC_SIRC->isEnabled());

    // One act fewer is written, the waiting file filed as "_1".
    Form().Grades[0]->setCurrentIndex(Form().Grades[0]->model()->index(0, 1));
    // 2,501 less one is 2,500, which shows that the limit itself is allowed.
    Form().InverteMarcaCRC(0);
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "2.500");
    Gera();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().front().startsWith("Arquivo gerado com sucesso.")) << Mensagens().front().toStdString();
    EXPECT_EQ(Arquivos(Processado()),
              (QStringList{ARQUIVO, "CRC_REGISTRO_01_03_2021_A_10_03_2021_1.xml"}));
    QFile movido(Processado() + "CRC_REGISTRO_01_03_2021_A_10_03_2021_1.xml");
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    // The content names the sending folder, so this is the file that was waiting there, and the
    // one already in PROCESSADO kept its name.
    EXPECT_EQ(movido.readAll(), (Transmitir() + ARQUIVO).toUtf8());
    // The new load has taken the waiting file's name in the sending folder.
    const LeituraCargaCRC::TLeitura l = LeituraCargaCRC::ConfereDocumento(Transmitir() + ARQUIVO, "123456");
    EXPECT_EQ(l.atos.size(), 2500u);
}

// The program as main starts it: the ribbon's CRC Registro action opens the
// form as a tab, and the proposed period's births are exported.
class ExportaCRCRegistroPrograma : public TProgramaReal {};

TEST_F(ExportaCRCRegistroPrograma, TheRibbonActionOpensTheFormAndItExportsTheProposedPeriod)
{
    // The login comes first; the ribbon is used only after it.
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    QDate inicio, fim;
    // The date here is the one the running program has, so the period is worked out the same way
    // the form does and the test holds on whatever day it runs.
    PeriodoDecendioAnterior(DataServidor::Valor().Data(), inicio, fim);
    // The birth is registered on the last day of the period, which shows that the end date is
    // included.
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, DATAREGISTRO, LIVRONASCIMENTO, "
                       "FOLHANASCIMENTO, ORDEMNASCIMENTO, MATRICULA, NOMEMAE) VALUES (1, 1, "
                       "'ANA MARIA DE ALBUQUERQUE CAVALCANTI BRAGANÇA E ORLEANS NETA', '%1', 1, 2, 3, 'M1', "
                       "'MARIA JOSÉ DE ALBUQUERQUE CAVALCANTI BRAGANÇA E ORLEANS')")
            .arg(fim.toString(Qt::ISODate)));
    // Drops the messages of the login, so the count below sees only those of the form.
    Gravador().Limpa();
    // The cast gives null when no tab opened or another form came up, and the check after it then
    // shows the recorded messages.
    auto* form = dynamic_cast<TFrmExportaCRCRegistro*>(AbreAba("ActnExportaCRCRegistro"));
    ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
    form->cxButtonProcessar->click();
    QApplication::processEvents();
    Foto(*Principal().window(), "exporta_crc_registro");
    EXPECT_EQ(form->Totais[0]->text(), "1");
    form->BtBtnExportaXMLCRC_SIRC->click();
    QApplication::processEvents();
    ASSERT_EQ(Textos().size(), 1) << Textos().join("|").toStdString();
    EXPECT_TRUE(Textos().front().startsWith("Arquivo gerado com sucesso.")) << Textos().front().toStdString();
    // The name is made from the two dates of the proposed period, since no fixed name would fit
    // every day.
    const QString nome = "CRC_REGISTRO_" + inicio.toString("dd_MM_yyyy") + "_A_" + fim.toString("dd_MM_yyyy") + ".xml";
    const LeituraCargaCRC::TLeitura l = LeituraCargaCRC::ConfereDocumento(
        TInfoConexao::PastaSistemaLocal() + "CRC_SIRC/REGISTRO/A_TRANSMITIR/" + nome, TInfoEmpresa::CodServentia);
    ASSERT_EQ(l.atos.size(), 1u);
    // A MATRICULA stored with the birth is written as it stands, not built from book, leaf and
    // order.
    EXPECT_EQ(l.atos[0].inclusao.Texto("MATRICULA"), "M1");
}
