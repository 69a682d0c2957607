// The SIRC export form offscreen on a database made by criabanco, with a
// SOAP peer of the test's own on 127.0.0.1: the period it proposes, the
// totals and marks, the limit of 255 records, a run that sends, stamps and
// files its movement file, the runs that fail, are cancelled or only
// validate and stamp nothing, a stamp script that fails, and the "SIRC"
// lock held, renewed over a long call and released.
#include "core/base/Matricula.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Embaralha.h"
#include "core/widgets/JanelaModal.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "sirc/exporta/FrmExportaSIRCRegistro.h"
#include "sirc/exporta/FrmProcessandoTarefas.h"
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"
#include "sirc/exporta/TravaSIRC.h"
#include "tests/sirc/movimento/LeitorMovimentoSIRC.h"
#include "tests/sirc/servico/PeerSoap.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CorridaEstacoes.h"
#include "tests/support/DatasTeste.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

namespace C = CatalogoConfiguracoes;
using namespace PeerSoap;

// Kept here in plain text. GravaConfiguracaoSirc stores it encoded, so a request that carries this
// exact text shows that the program decoded it before the call.
const QString SENHA_VALIDACAO = QStringLiteral("v4lida");
// The name carries the movement kind and the period, here the one proposed for the date SetUp
// fixes, 15/03/2021. A change to that date or to the period rule changes this name too.
const char* const ARQUIVO = "SIRC_INC_NASCIMENTO_01_03_2021_A_10_03_2021.xml";

// The argument becomes operacaoSucesso, the field the tests vary: "true" for an accepted record
// and "FALSE" for a refused one. The answer holds a single result, however many records were sent.
QString Secao(const QString& p_Sucesso)
{
    return QStringLiteral("<resultadoInclusaoRegistroCivil><matriculaFormatada>X</matriculaFormatada><mensagem>m"
                          "</mensagem><operacaoSucesso>%1</operacaoSucesso></resultadoInclusaoRegistroCivil>")
        .arg(p_Sucesso);
}

// The movement file as the service took it, its declaration put back.
TNoXml LeConteudo(const TPedidoLido& p_Pedido)
{
    // The text is encoded again as UTF-8 because the declaration put before it names that
    // encoding; accented names would be misread otherwise.
    return LeMovimentoSIRC("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + p_Pedido.conteudo.toUtf8());
}

using DatasTeste::D;

// Takes the addresses the program opens in the browser.
class TReceptorUrl : public QObject {
    Q_OBJECT
public:
    // Stays empty until Abre runs, so a click that opens nothing fails the comparison with the
    // configured address.
    QUrl aberta;
    // QDesktopServices calls its handler by name through the meta-object system, so the method
    // must be invokable and take one QUrl.
    Q_INVOKABLE void Abre(const QUrl& p_Url) { aberta = p_Url; }
};

// Drives the real form through its buttons, with the peer in place of the service and Responde in
// place of the person at the dialog. A test inserts rows, calls Processa to load the list, may
// change marks or rows, then calls Envia and checks messages, requests, files and stamps.
class FrmExportaSIRC : public TTesteComServidor {
protected:
    FrmExportaSIRC()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        // The base comes first because the steps below write to the test's folder and database.
        TTesteComServidor::SetUp();
        // The company number is written before TInfoConexao is reset and obtained again, so the
        // new instance is made with the key already in the file.
        TArquivoIni(Pasta() + "DUXOR_BANCO.INI").GravaTexto("CHAVE", "NUMERO_EMPRESA", "12345678000195");
        TInfoConexao::Reinicia();
        TInfoConexao::GetInstance();
        TInfoEmpresa::CodServentia = "123456";
        TInfoConexao::PastaSistema = Pasta();
        TInfoConexao::NomeComputador = QStringLiteral("ESTACAO-SIRC");
        TUsuarioLogado::CPF = QStringLiteral("11144477735");
        TCartorio::Homologacao = false;
        // This date decides two expected values: the proposed period, 01/03/2021 to 10/03/2021,
        // and the stamp "15/03/2021". The default dates of Nascimento and Averbacao, 5 and 8
        // March, fall inside that period.
        DataServidor::Define(D(2021, 3, 15));
        // Shortens the lock's interval so that tests which meet a held lock do not wait long;
        // TearDown puts 1000 back.
        TDMClient::DefineIntervaloSemaforoMs(20);
        TDadosCartorioMemoria::Libera();
        // The peer must exist before the settings are written, since they store its address. Its
        // default answer accepts whatever operation arrives, until a test sets another in
        // porOperacao.
        m_Peer = std::make_unique<TPeerSoap>(TModoPeer::Resultado, Secao("true"));
        GravaConfiguracaoSirc(m_Peer->Endereco());
        // Modal windows shown through this hook are answered by Responde instead of blocking the
        // test. The lambda keeps a pointer to the fixture, so TearDown has to remove it.
        DefineExibeModal([this](QDialog& p_Janela) { return Responde(p_Janela); });
    }
    void TearDown() override
    {
        // The form goes first, while the database, the settings and the dialog hook it was made
        // with are still there. What follows is process-wide state, which would leak into the next
        // test if left as it is.
        m_Form.reset();
        DefineExibeModal(nullptr);
        TDMClient::DefineIntervaloSemaforoMs(1000);
        TDadosCartorioMemoria::Libera();
        TCartorio::Homologacao = false;
        DataServidor::Limpa();
        TInfoConexao::PastaSistema.clear();
        TInfoConexao::NomeComputador.clear();
        TInfoConexao::Reinicia();
        TTesteComServidor::TearDown();
    }
    // Writes the settings of the service into the current database. A test that moves to another
    // database with PassaParaServidor calls it again, because what SetUp wrote went into the
    // earlier one.
    static void GravaConfiguracaoSirc(const QString& p_Endereco)
    {
        Grava(C::SIRC_ENDERECO, p_Endereco);
        Grava(C::SIRC_NAMESPACE, NS);
        // A short limit keeps an unexpected silence of the peer from holding the test. Tests that
        // delay the answer on purpose raise it.
        Grava(C::SIRC_TEMPO_LIMITE, "5");
        // Encoded with the same key the program uses for stored texts, so it must run after
        // TInfoConexao has been set up again.
        Grava(C::SIRC_SENHA_VALIDACAO, CodificaTexto(SENHA_VALIDACAO, TInfoConexao::ChaveTextosGuardados()));
    }
    // ASSERT_TRUE needs a void function and returns from this helper alone: a failed write marks
    // the test as failed, but the caller goes on.
    static void Grava(const TItemConfiguracao& p_Item, const QString& p_Valor)
    {
        std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(p_Item, p_Valor, 0, QString()));
        ASSERT_TRUE(TConfiguracaoCTR::GravaConfiguracoes(linhas));
    }
    // The credentials dialog answered as the test asks; what it offered is kept.
    int Responde(QDialog& p_Janela)
    {
        auto* d = dynamic_cast<TFrmUsuarioSenhaSIRC*>(&p_Janela);
        EXPECT_NE(d, nullptr) << p_Janela.objectName().toStdString();
        // Some other modal window has already been reported by the check above; rejecting it lets
        // the run end instead of using a null pointer.
        if (!d)
            return QDialog::Rejected;
        // Counts credentials dialogs over the whole test, as Envia does not clear it. A value of
        // zero proves that a run stopped before asking for credentials.
        ++m_Dialogos;
        // Read before the fields are overwritten below, so these hold what the form proposed and
        // not what the test typed.
        m_CpfOferecido = d->QZ_ValidadorDoc_CPF->Texto();
        m_SenhaOferecida = d->QZ_TextEdit_Senha->text();
        d->show();
        QApplication::processEvents();
        // The real buttons are clicked and the dialog's own result is returned, so its handling of
        // OK and Cancelar is exercised instead of being assumed.
        if (m_Cancela) {
            d->findChild<QPushButton*>("BtnCancelar")->click();
            return d->result();
        }
        d->QZ_ValidadorDoc_CPF->DefineTexto(m_Cpf);
        d->QZ_TextEdit_Senha->setText(m_Senha);
        d->findChild<QPushButton*>("BtnOK")->click();
        return d->result();
    }
    TFrmExportaSIRCRegistro& Form()
    {
        // Built on first use, so a test can change the date, settings or database beforehand.
        // Resetting m_Form makes the next call build a form that reads the new state.
        if (!m_Form) {
            m_Form = std::make_unique<TFrmExportaSIRCRegistro>();
            m_Form->resize(1200, 700);
            m_Form->show();
            QApplication::processEvents();
        }
        return *m_Form;
    }
    QStringList Textos() const
    {
        // Holds the messages shown since the last Limpa, in order. Processa and Envia both clear
        // the recorder first, so after Envia the list belongs to that run.
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    void Processa()
    {
        // Loads the list for the chosen kind and period. Rows inserted after this call are not in
        // the list, which several tests use to imitate changes made meanwhile.
        Gravador().Limpa();
        Form().cxButtonProcessar->click();
        QApplication::processEvents();
    }
    void Envia()
    {
        Gravador().Limpa();
        // Cleared with the messages so that the request count belongs to one run: 2 for validation
        // and sending, 1 when it stops at the validation, 0 when it stops earlier.
        m_Peer->pedidos.clear();
        // The click returns when the run is over. Timers and the peer work meanwhile because the
        // run keeps processing events, so a test has to start its timers before calling Envia.
        Form().BtBtnExportaXML_SIRC->click();
        QApplication::processEvents();
    }
    // SetUp points PastaSistema at Pasta(), so the program's folders are created inside the test's
    // own directory. A file waits here until it is sent, then moves to the folder below.
    QString Transmitir() const { return Pasta() + "SIRC/REGISTRO/A_TRANSMITIR/"; }
    QString Processado() const { return Pasta() + "SIRC/REGISTRO/PROCESSADO/"; }
    // A missing folder gives an empty list, the same as an empty folder. Where the difference
    // matters, the test asks for exists() instead.
    QStringList Arquivos(const QString& p_Pasta) const { return QDir(p_Pasta).entryList(QDir::Files, QDir::Name); }
    // The code also serves as ORDEMNASCIMENTO, so the "termo" in the sent file identifies the row:
    // Nascimento(2, "BRUNO") gives term 2 in book 12, leaf 34. Without p_Matricula the column is
    // NULL and the export has to build the number itself.
    void Nascimento(int p_Cod, const QString& p_Nome, const char* p_Data = "2021-03-05", int p_Localidade = 1,
                    const char* p_Matricula = nullptr)
    {
        // The last three values go in through one arg call, which replaces them in a single pass;
        // a percent sign inside a name would not be taken for a later placeholder.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, SEXO, DATAREGISTRO, "
                           "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, SITUACAOREGISTRO, TIPOREGISTRO, "
                           "ALTERADO_SIRC, MATRICULA) VALUES (%1, %2, '%3', 'MÃE DE %3', 'F', '%4', 12, 34, %1, 'A', "
                           "'R', 'N', %5)")
                .arg(p_Cod)
                .arg(p_Localidade)
                .arg(p_Nome, QString::fromLatin1(p_Data),
                     p_Matricula ? QStringLiteral("'%1'").arg(QString::fromLatin1(p_Matricula)) : QStringLiteral("NULL")));
    }
    void Nascimentos(int p_Primeiro, int p_Quantos)
    {
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %2) DO BEGIN "
                           "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, SEXO, DATAREGISTRO, "
                           "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, SITUACAOREGISTRO, TIPOREGISTRO, "
                           "ALTERADO_SIRC) VALUES (%1 + :I, 1, 'NASCIDO ' || (%1 + :I), 'MÃE', 'F', '2021-03-05', 12, "
                           "34, %1 + :I, 'A', 'R', 'N'); I = I + 1; END END")
                .arg(p_Primeiro)
                .arg(p_Quantos));
    }
    void Averbacao(int p_Cod, int p_Num, const char* p_Data = "2021-03-08")
    {
        // Inserted with flag N and no sending date, so Marca gives "|N" until a run stamps it. The
        // pair of code and number identifies the annotation.
        Sql(QStringLiteral("INSERT INTO AVERBANASC (CODNASCIMENTO, NUMAVERBANASC, DATAREGISTRO, AVERBACAO, "
                           "TIPO_AVERB_ANOT, MOTIVO, ALTERADO_SIRC) VALUES (%1, %2, '%3', 'Averbado.', 'V', '06', 'N')")
                .arg(p_Cod)
                .arg(p_Num)
                .arg(QString::fromLatin1(p_Data)));
    }
    // "date|flag" of a row's stamp ("|" when never sent).
    QString Marca(const QString& p_Tabela, const QString& p_Condicao)
    {
        // Reads the first row alone, so the condition should select a single one. With no row the
        // answer is "<ausente>", which cannot be mistaken for a row that was never sent.
        auto ds = m_Cliente->GetClientDataSet(QStringLiteral("SELECT ENVIADO_SIRC, ALTERADO_SIRC FROM ") + p_Tabela +
                                              QStringLiteral(" WHERE ") + p_Condicao);
        if (!ds || ds->Vazio())
            return QStringLiteral("<ausente>");
        // A null date leaves the left part empty: "|N" is a row waiting to be sent, "15/03/2021|S"
        // one stamped on the date SetUp fixes.
        return (ds->Campo(0).Nulo() ? QString() : ds->Campo(0).ComoDataHora().TextoData()) + "|" +
               ds->Campo(1).ComoTexto();
    }
    QString SemaforoSIRC()
    {
        // Gives the computer that holds the lock, or an empty text when there is no SIRC row.
        // Tests compare with QString() to check that a run released it.
        auto ds = m_Cliente->GetClientDataSet(QStringLiteral("SELECT COMPUTADOR FROM SEMAFORO WHERE TIPO = 'SIRC'"));
        return ds && !ds->Vazio() ? ds->Campo(0).ComoTexto() : QString();
    }
    // Another computer's take of the lock, as SP_SEMAFORO answers it.
    QString TomadaDeOutro(const char* p_Computador = "OUTRA-ESTACAO")
    {
        // The first argument is '1' to take the lock. The procedure answers "1" when this computer
        // got it and "N" when another holds it; a successful take changes the state, so this is
        // not a harmless query.
        auto ds = m_Cliente->GetClientDataSet(QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO('1', '%1', 'SIRC')")
                                                  .arg(QString::fromLatin1(p_Computador)));
        // "?" matches neither answer, so a query that returns nothing cannot pass as a taken or a
        // refused lock.
        return ds && !ds->Vazio() ? ds->Campo(0).ComoTexto() : QStringLiteral("?");
    }
    void LiberaDeOutro()
    {
        m_Cliente->GetClientDataSet(QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO('0', 'OUTRA-ESTACAO', 'SIRC')"));
    }

    std::unique_ptr<TPeerSoap> m_Peer;
    std::unique_ptr<TFrmExportaSIRCRegistro> m_Form;
    // What Responde types into the dialog. A test changes these before Envia to log in as someone
    // else.
    QString m_Cpf = QStringLiteral("11144477735");
    QString m_Senha = QStringLiteral("s3nh@ SIRC");
    // While true, Responde presses Cancelar. It stays set until the test puts it back, so later
    // runs in the same test are cancelled too.
    bool m_Cancela = false;
    int m_Dialogos = 0;
    QString m_CpfOferecido, m_SenhaOferecida;
};

TEST_F(FrmExportaSIRC, ProposesTheLastTenDaysOverAndEachKindShowsItsTwoTabs)
{
    // The month is split at days 10 and 20, and the proposal is the last part already over. Day 10
    // still gives the end of the previous month, while day 11 gives 1 to 10. The January case also
    // crosses the year and ends on day 31.
    for (const auto& [hoje, inicio, fim] :
         {std::tuple{D(2021, 3, 1), "21/02/2021", "28/02/2021"}, std::tuple{D(2021, 3, 10), "21/02/2021", "28/02/2021"},
          std::tuple{D(2021, 3, 11), "01/03/2021", "10/03/2021"}, std::tuple{D(2021, 3, 20), "01/03/2021", "10/03/2021"},
          std::tuple{D(2021, 3, 21), "11/03/2021", "20/03/2021"}, std::tuple{D(2021, 1, 5), "21/12/2020", "31/12/2020"}}) {
        DataServidor::Define(hoje);
        // The period is set when the form is built, so each date needs a new form.
        m_Form.reset();
        SCOPED_TRACE(hoje.TextoData().toStdString());
        EXPECT_EQ(Form().QZ_DateEdit_Inicio->Texto(), inicio);
        EXPECT_EQ(Form().QZ_DateEdit_Final->Texto(), fim);
    }
    TFrmExportaSIRCRegistro& f = Form();
    // The layout version depends on the kind of record: 3.1 for births, the kind a new form starts
    // with, and 3.0 for deaths, chosen below.
    EXPECT_EQ(f.LblVersaoLayoutXML->text(), "XML: Versão do layout: 3.1");
    EXPECT_FALSE(f.BtBtnExportaXML_SIRC->isEnabled());
    f.findChild<QRadioButton*>("RdGrpTipoRegistro_2")->click();
    EXPECT_EQ(f.TipoRegistro(), 2);
    EXPECT_EQ(f.LblVersaoLayoutXML->text(), "XML: Versão do layout: 3.0");
    // Kind k owns tab k for the entries and tab k + 3 for the transcriptions, so deaths, kind 2,
    // show tabs 2 and 5 and hide the other four.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.PgCntrlPrincipal->isTabVisible(i), i == 2 || i == 5) << i;
    EXPECT_EQ(f.PgCntrlPrincipal->currentIndex(), 2);

    // The site link opens the configured address.
    TReceptorUrl receptor;
    QDesktopServices::setUrlHandler("https", &receptor, "Abre");
    // The label reacts to the release of the left button, so that single event is enough.
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(f.LblSiteSIRC, &clique);
    // Removed while the receiver still exists, so no later address goes to an object that has left
    // its scope.
    QDesktopServices::unsetUrlHandler("https");
    // No test setting replaces the site address, hence the catalogue's default is expected.
    EXPECT_EQ(receptor.aberta.toString(), C::SIRC_SITE.padrao);
}

TEST_F(FrmExportaSIRC, CountsRecordRowsOnceAndMarksThemByButtonsSpaceAndClick)
{
    // Three annotations on one birth would make the total 5 instead of 3 if joined rows were
    // counted rather than records.
    Nascimento(1, "ANA COM TRÊS AVERBAÇÕES");
    for (int n = 1; n <= 3; ++n)
        Averbacao(1, n);
    Nascimento(2, "BRUNO");
    Nascimento(3, "CARLA");
    // Registered in April, outside the proposed period, so it must not reach the list.
    Nascimento(4, "FORA DO PERÍODO", "2021-04-05");
    Processa();
    TFrmExportaSIRCRegistro& f = Form();
    EXPECT_TRUE(f.BtBtnExportaXML_SIRC->isEnabled());
    // Index 0 is the births total and index 3 that of their transcriptions. A tab without rows
    // shows an empty text, whereas a loaded list with nothing marked shows "0", as checked below.
    EXPECT_EQ(f.Totais[0]->text(), "3");
    EXPECT_EQ(f.Totais[3]->text(), "");
    EXPECT_EQ(f.QZ_ValidadorNum_ToRegExport->text(), "3");
    QTableView* grade = f.Grades[0];
    TModeloGrid* modelo = ModeloGridDe(*grade);
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->rowCount(), 3);  // the annotations are hidden

    f.findChild<QPushButton*>("BtnDesmarcarNascimento")->click();
    EXPECT_EQ(f.Totais[0]->text(), "0");
    // The overall count becomes empty at zero, unlike the tab's own total.
    EXPECT_EQ(f.QZ_ValidadorNum_ToRegExport->text(), "");
    // Red text is how an unmarked row is shown; the same cell must lose it once marked again.
    EXPECT_EQ(modelo->data(modelo->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    f.findChild<QPushButton*>("BtnMarcarNascimento")->click();
    EXPECT_EQ(f.Totais[0]->text(), "3");
    EXPECT_EQ(f.QZ_ValidadorNum_ToRegExport->text(), "3");
    EXPECT_FALSE(modelo->data(modelo->index(0, 0), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red));

    // The space bar on the second row, then a click on its ENVIAR cell.
    grade->setCurrentIndex(modelo->index(1, 1));
    // Sent to the grid as a key press, which toggles the current row: the total goes from 3 to 2
    // and the row turns red.
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(grade, &espaco);
    EXPECT_EQ(f.Totais[0]->text(), "2");
    EXPECT_EQ(f.TotalExportar(), 2);
    EXPECT_EQ(modelo->data(modelo->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    const int enviar = modelo->ColunaDoCampo("ENVIAR");
    ASSERT_GE(enviar, 0);
    // The current cell is set as well because emitting clicked by hand does not move it, as a real
    // click would.
    grade->setCurrentIndex(modelo->index(1, enviar));
    emit grade->clicked(modelo->index(1, enviar));
    EXPECT_EQ(f.Totais[0]->text(), "3");
    EXPECT_EQ(f.QZ_ValidadorNum_ToRegExport->text(), "3");

    // A change of operation goes back to browsing.
    f.findChild<QRadioButton*>("RdGrpOperacao_1")->click();
    // The loaded list belongs to the previous operation, so it is dropped: sending is disabled and
    // the total is emptied until the list is processed again.
    EXPECT_FALSE(f.BtBtnExportaXML_SIRC->isEnabled());
    EXPECT_EQ(f.Totais[0]->text(), "");
}

TEST_F(FrmExportaSIRC, A255RecordRunGoesAnd256AreRefusedWithNothingBuilt)
{
    // One record above the limit, so unmarking a single row gives the largest run that is
    // accepted.
    Nascimentos(1, 256);
    Processa();
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "256");
    Envia();
    EXPECT_EQ(Textos(), QStringList{"O número máximo permitido de registros a ser exportado é de 255"});
    // The limit is checked before the credentials are asked for, before any request and before the
    // output folder is created.
    EXPECT_EQ(m_Dialogos, 0);
    EXPECT_TRUE(m_Peer->pedidos.empty());
    EXPECT_FALSE(QDir(Transmitir()).exists());

    QTableView* grade = Form().Grades[0];
    // Row 0 is "NASCIDO 1", as the list is ordered by name. The key press unmarks it and leaves
    // 256 - 1 = 255.
    grade->setCurrentIndex(ModeloGridDe(*grade)->index(0, 1));
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(grade, &espaco);
    EXPECT_EQ(Form().QZ_ValidadorNum_ToRegExport->text(), "255");
    Envia();
    // A full run makes two requests, the validation and then the sending, so index 1 is the file
    // that was really sent.
    ASSERT_EQ(m_Peer->pedidos.size(), 2u) << Textos().join("|").toStdString();
    const TNoXml raiz = LeConteudo(m_Peer->pedidos[1]);
    EXPECT_EQ(raiz.Filhos("registroNascimentoInclusao").size(), 255u);
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "|N");  // "NASCIDO 1", the first by name
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 255"), "15/03/2021|S");
}

TEST_F(FrmExportaSIRC, ASentRunStampsWhatWentAndFilesTheMovementFile)
{
    // A second locality with its own office number and incorporation date, both of which go into
    // the registration number of a birth recorded there.
    Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, DATA_INCORPORACAO, CODSERVENTIA) "
        "VALUES (2, 'DISTRITO', '2015-06-01', '654321')");
    // ANA has a stored 32-digit number, while BRUNO has none and needs one built.
    Nascimento(1, "ANA COM AVERBAÇÕES", "2021-03-05", 1, "12345601552021100012034000000112");
    Averbacao(1, 1);
    Averbacao(1, 2);
    Nascimento(2, "BRUNO DO DISTRITO", "2021-03-06", 2);
    Nascimento(3, "CARLA DESMARCADA");
    // An earlier file of the same name already processed.
    ASSERT_TRUE(QDir().mkpath(Processado()));
    ASSERT_TRUE(QDir().mkpath(Transmitir()));
    // Takes the name the new file will want in the processed folder, which forces the numbered
    // name and must not be overwritten.
    QFile antigo(Processado() + ARQUIVO);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("<antigo/>");
    antigo.close();
    // An older file left waiting, with its extension in capitals: it has to be filed along with
    // the new one.
    QFile pendente(Transmitir() + "sirc_antigo.XML");
    ASSERT_TRUE(pendente.open(QIODevice::WriteOnly));
    pendente.close();

    Processa();
    TFrmExportaSIRCRegistro& f = Form();
    QTableView* grade = f.Grades[0];
    TModeloGrid* modelo = ModeloGridDe(*grade);
    // The rows are ANA, BRUNO, CARLA, so row 2 is CARLA, who is unmarked and must be neither sent
    // nor stamped.
    grade->setCurrentIndex(modelo->index(2, 1));  // CARLA, by name order
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(grade, &espaco);
    // An annotation added after the list was loaded waits for the next sending.
    Averbacao(1, 3);
    Envia();

    // Compared as a whole list, so an additional warning or a changed order also fails.
    EXPECT_EQ(Textos(), (QStringList{"Arquivo transmitido com sucesso.",
                                     "Controle de envio ao SIRC atualizado com sucesso."}));
    ASSERT_EQ(m_Peer->pedidos.size(), 2u);
    // The validation goes first, with the service's validation user and the stored password. The
    // sending then uses what was typed in the dialog, so the two pairs must not be mixed.
    EXPECT_EQ(m_Peer->pedidos[0].operacao, "validarMovimentoNascimento");
    EXPECT_EQ(m_Peer->pedidos[0].usuario, "907185");
    EXPECT_EQ(m_Peer->pedidos[0].senha, SENHA_VALIDACAO);
    EXPECT_EQ(m_Peer->pedidos[1].operacao, "enviarMovimentoNascimento");
    EXPECT_EQ(m_Peer->pedidos[1].usuario, "11144477735");
    EXPECT_EQ(m_Peer->pedidos[1].senha, "s3nh@ SIRC");
    EXPECT_EQ(m_Peer->pedidos[1].cns, "123456");

    // The file and the earlier one are filed, the taken name numbered.
    EXPECT_TRUE(Arquivos(Transmitir()).isEmpty());
    // The earlier file keeps its name and the new one gets "_1" before the extension. In name
    // order the point sorts before the underscore, which gives this sequence.
    EXPECT_EQ(Arquivos(Processado()),
              (QStringList{ARQUIVO, "SIRC_INC_NASCIMENTO_01_03_2021_A_10_03_2021_1.xml", "sirc_antigo.XML"}));
    QFile novo(Processado() + "SIRC_INC_NASCIMENTO_01_03_2021_A_10_03_2021_1.xml");
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    const TNoXml raiz = LeMovimentoSIRC(novo.readAll());
    const auto registros = raiz.Filhos("registroNascimentoInclusao");
    ASSERT_EQ(registros.size(), 2u);
    // ANA's stored number; BRUNO's built from his locality's office and incorporation.
    EXPECT_EQ(registros[0]->Texto("codServentia"), "123456");
    // Two and not three, because the third annotation was inserted after the list was loaded. Its
    // stamp is checked below for the same reason: marking it would lose it from the next sending.
    EXPECT_EQ(registros[0]->Filhos("averbacoesNascimento").size(), 2u);
    // BRUNO's number carries his locality's office in its check digits.
    const QString doDistrito =
        MontaMatricula("654321", 2, 2021, 1, 12, 34, 2, TDateTime::DeData(QDate(2015, 6, 1)));
    // The same book, leaf and term with the main office's number, as the wrong result to compare
    // with.
    const QString doCartorio = MontaMatricula("123456", 2, 2021, 1, 12, 34, 2, TDateTime::DeData(QDate(2010, 1, 1)));
    ASSERT_EQ(doDistrito.size(), 32);
    // Guards the check that follows: if both numbers ended in the same two digits, the comparison
    // could not tell which office was used.
    ASSERT_NE(doDistrito.right(2), doCartorio.right(2));
    EXPECT_EQ(registros[1]->Texto("dvMatricula"), doDistrito.right(2));
    EXPECT_EQ(registros[1]->Texto("anoRegistro"), "2021");
    EXPECT_EQ(registros[1]->Texto("tipoLivro"), "1");
    EXPECT_EQ(registros[1]->Texto("termo"), "2");

    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "15/03/2021|S");
    EXPECT_EQ(Marca("AVERBANASC", "CODNASCIMENTO = 1 AND NUMAVERBANASC = 1"), "15/03/2021|S");
    EXPECT_EQ(Marca("AVERBANASC", "CODNASCIMENTO = 1 AND NUMAVERBANASC = 2"), "15/03/2021|S");
    EXPECT_EQ(Marca("AVERBANASC", "CODNASCIMENTO = 1 AND NUMAVERBANASC = 3"), "|N");
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 2"), "15/03/2021|S");
    // CARLA was in the list but unmarked, so her row keeps its flag and remains available for the
    // second run below.
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 3"), "|N");

    // Back to browsing; the CPF is offered again, the password is not.
    EXPECT_FALSE(f.BtBtnExportaXML_SIRC->isEnabled());
    // The lock is released at the end of a successful run as well.
    EXPECT_EQ(SemaforoSIRC(), QString());
    EXPECT_EQ(f.gv_CPFUsuarioSIRC, "11144477735");
    // The password is cleared after the run, so the next dialog has to ask for it again.
    EXPECT_EQ(f.gv_SenhaUsuarioSIRC, QString());
    Processa();
    Envia();
    EXPECT_EQ(m_CpfOferecido, "11144477735");
    EXPECT_EQ(m_SenhaOferecida, QString());
}

TEST_F(FrmExportaSIRC, MarriagesAndDeathsGoWithTheirTranscriptionsAndAnnotationsAndAreStamped)
{
    // The marriage refers to both spouses by code, so their rows are inserted first.
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (1, 'ZECA NOIVO')");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (1, 'ZULMIRA NOIVA')");
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, "
        "DATAREGISTRO) VALUES (1, 1, 1, 3, 4, 5, '2021-03-02')");
    Sql("INSERT INTO AVERBACASAMENTO (PROCESSO, NUMAVERBACASA, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, MOTIVO, "
        "ALTERADO_SIRC) VALUES (1, 1, '2021-03-04', 'Averbado.', 'V', '06', 'N')");
    Sql("INSERT INTO OBITO (CODOBITO, NOME, DATAREGISTRO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, ALTERADO_SIRC) "
        "VALUES (1, 'OTÁVIO FALECIDO', '2021-03-07', 6, 7, 8, 'N')");
    Sql("INSERT INTO AVERBAOBITOS (CODOBITO, NUMAVERBAOBITO, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, MOTIVO, "
        "ALTERADO_SIRC) VALUES (1, 1, '2021-03-08', 'Anotado.', 'N', '02', 'N')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (3, 'NOIVO TRANSCRITO', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (4, 'NOIVA TRANSCRITA', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (5, 'FALECIDO TRANSCRITO', 'F')");
    // Each transcription gives its code, document type, client and role. Entry 3 is a marriage
    // with client 3 as groom, role 21; entry 4 is a death with client 5 as the deceased, role 40.
    const struct {
        int cod;
        const char* tipo;
        int cliente, papel;
    } transcricoes[] = {{3, "C", 3, 21}, {4, "O", 5, 40}};
    for (const auto& e : transcricoes) {
        // The code is repeated as leaf and order, so the two transcriptions have different numbers
        // in the same book.
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, "
                           "DATADOCUMENTO, ALTERADO_SIRC) VALUES (%1, 1, %1, %1, '%2', '2021-03-08', '2020-12-25', 'N')")
                .arg(e.cod)
                .arg(QString::fromLatin1(e.tipo)));
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (1, %1, %2, %3, '%4')")
                .arg(e.cod)
                .arg(e.cliente)
                .arg(e.papel)
                .arg(QString::fromLatin1(e.tipo)));
        Sql(QStringLiteral("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, AVERBACAO, "
                           "TIPO_AVERB_ANOT, MOTIVO, ALTERADO_SIRC) VALUES (%1, 1, '2021-03-09', 'Averbado.', 'V', "
                           "'06', 'N')")
                .arg(e.cod));
    }
    // A marriage needs a second participant: client 4 is the bride, role 20, with the next
    // sequence number in entry 3.
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
        "VALUES (2, 3, 4, 20, 'C')");

    // Each case holds what one run should produce. The table texts carry their condition after
    // WHERE and are split when the stamps are read.
    const struct {
        int tipo;
        const char* operacao;
        const char* arquivo;
        const char* registro;
        const char* tabela;
        const char* averbacoes;
        int livroe;
        const char* tipoLivro;  // of the entry's number, built here; the transcription's is 7
    } casos[] = {
        {1, "enviarMovimentoCasamento", "SIRC_INC_CASAMENTO_01_03_2021_A_10_03_2021.xml", "registroCasamentoInclusao",
         "CASAMENTO WHERE PROCESSO = 1", "AVERBACASAMENTO WHERE PROCESSO = 1", 3, "3"},
        {2, "enviarMovimentoObito", "SIRC_INC_OBITO_01_03_2021_A_10_03_2021.xml", "registroObitoInclusao",
         "OBITO WHERE CODOBITO = 1", "AVERBAOBITOS WHERE CODOBITO = 1", 4, "4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // The same form serves both cases, so this also shows that changing the kind after a run
        // leaves nothing behind that disturbs the next.
        Form().DefineTipoRegistro(c.tipo);
        Processa();
        // For marriages, kind 1, these are totals 1 and 4; for deaths, kind 2, they are 2 and 5.
        // Each tab holds one record.
        EXPECT_EQ(Form().Totais[size_t(c.tipo)]->text(), "1");
        EXPECT_EQ(Form().Totais[size_t(c.tipo + 3)]->text(), "1");
        Envia();
        EXPECT_EQ(Textos(), (QStringList{"Arquivo transmitido com sucesso.",
                                         "Controle de envio ao SIRC atualizado com sucesso."}));
        ASSERT_EQ(m_Peer->pedidos.size(), 2u);
        EXPECT_EQ(m_Peer->pedidos[1].operacao, c.operacao);
        const TNoXml raiz = LeConteudo(m_Peer->pedidos[1]);
        const auto registros = raiz.Filhos(QString::fromLatin1(c.registro));
        // The entry and its transcription travel in one file under the same element name, and
        // differ in tipoLivro.
        ASSERT_EQ(registros.size(), 2u);
        QStringList livros;
        for (const TNoXml* r : registros) {
            livros << r->Texto("tipoLivro");
            // An annotation block has one of two names according to its type: the death has type
            // N, the others type V. Either name counts, but each record must have exactly one
            // block.
            int blocos = 0;
            for (const TNoXml& f : r->filhos)
                if (f.nome.startsWith("averbacoes") || f.nome.startsWith("anotacoes"))
                    ++blocos;
            EXPECT_EQ(blocos, 1) << r->NomesFilhos().join(',').toStdString();
        }
        // Sorted so that the test does not depend on the order of the records in the file.
        livros.sort();
        EXPECT_EQ(livros, (QStringList{QString::fromLatin1(c.tipoLivro), "7"}));
        EXPECT_TRUE(QFile::exists(Processado() + c.arquivo));
        // "CASAMENTO WHERE PROCESSO = 1" is split into the table "CASAMENTO" and the condition
        // "PROCESSO = 1", the two arguments Marca takes.
        EXPECT_EQ(Marca(QString::fromLatin1(c.tabela).section(' ', 0, 0), QString::fromLatin1(c.tabela).section("WHERE ", 1)),
                  "15/03/2021|S");
        EXPECT_EQ(Marca(QString::fromLatin1(c.averbacoes).section(' ', 0, 0),
                        QString::fromLatin1(c.averbacoes).section("WHERE ", 1)),
                  "15/03/2021|S");
        EXPECT_EQ(Marca("LIVROE", QStringLiteral("CODLIVROE = %1").arg(c.livroe)), "15/03/2021|S");
        EXPECT_EQ(Marca("AVERBALIVROE", QStringLiteral("CODLIVROE = %1").arg(c.livroe)), "15/03/2021|S");
    }
}

TEST_F(FrmExportaSIRC, ARecordTheBuildRefusesIsNamedLeftOutAndNotStamped)
{
    Nascimento(1, "ANA");
    // A stored number of four digits instead of 32 cannot be used, and the build refuses the
    // record instead of replacing the number.
    Nascimento(2, "BRUNO DE NÚMERO TRUNCADO", "2021-03-05", 1, "1234");
    Processa();
    Envia();
    // One refused record does not stop the run: the remaining one is still validated and sent.
    ASSERT_EQ(m_Peer->pedidos.size(), 2u) << Textos().join("|").toStdString();
    EXPECT_EQ(LeConteudo(m_Peer->pedidos[1]).Filhos("registroNascimentoInclusao").size(), 1u);
    ASSERT_FALSE(Textos().isEmpty());
    // The list of records left out is shown before the messages about the transmission, so it is
    // at index 0.
    EXPECT_TRUE(Textos()[0].startsWith("Registros que não foram incluídos no arquivo")) << Textos()[0].toStdString();
    EXPECT_TRUE(Textos()[0].contains("BRUNO DE NÚMERO TRUNCADO")) << Textos()[0].toStdString();
    EXPECT_TRUE(Textos().contains("Arquivo transmitido com sucesso."));
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "15/03/2021|S");
    // It stays unsent, so it appears in the list again once its number has been corrected.
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 2"), "|N");
}

TEST_F(FrmExportaSIRC, AFailedValidationACancelledDialogAndACancelledCallStampNothing)
{
    Nascimento(1, "ANA");
    Averbacao(1, 1);

    // Refused by the validation: the file waits where it was written.
    m_Peer->porOperacao["validarMovimentoNascimento"] = Secao("FALSE");
    Processa();
    Envia();
    // One request means that the sending did not follow the refused validation.
    ASSERT_EQ(m_Peer->pedidos.size(), 1u);
    EXPECT_TRUE(Textos().contains("Não foi possível transmitir o arquivo para o SIRC.")) << Textos().join("|").toStdString();
    EXPECT_TRUE(Textos().front().startsWith("Registros com erro:")) << Textos().join("|").toStdString();
    // The file stays in the folder of files to be transmitted, as nothing was delivered.
    EXPECT_EQ(Arquivos(Transmitir()), QStringList{ARQUIVO});
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "|N");

    // The dialog cancelled: nothing happens, the list and marks stay.
    m_Peer->porOperacao.clear();
    Processa();
    m_Cancela = true;
    Envia();
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_TRUE(m_Peer->pedidos.empty());
    // After a cancelled dialog the user can try again at once, without loading the list a second
    // time.
    EXPECT_TRUE(Form().BtBtnExportaXML_SIRC->isEnabled());
    EXPECT_EQ(Form().Totais[0]->text(), "1");
    m_Cancela = false;

    // "Cancelar" of the progress form during the call.
    TPeerSoap mudo(TModoPeer::Mudo);
    // The form uses the address stored here for the next run, so the request goes to this peer,
    // and m_Peer receives nothing.
    Grava(C::SIRC_ENDERECO, mudo.Endereco());
    // Far longer than the half second before the click, so it is the cancellation that ends the
    // call and not the time limit.
    Grava(C::SIRC_TEMPO_LIMITE, "60");
    QTimer::singleShot(500, [this] {
        // Runs inside the call, when the progress form has to exist. ASSERT_NE leaves the lambda
        // alone, so without that form the run would go on until its limit.
        ASSERT_NE(Form().Processamento(), nullptr);
        Form().Processamento()->BtnCancelar->click();
    });
    Envia();
    // The request had already arrived when the user cancelled, so this covers the interruption of
    // a call under way.
    EXPECT_EQ(mudo.pedidos.size(), 1u);
    ASSERT_FALSE(Textos().isEmpty());
    EXPECT_TRUE(Textos().last().contains("cancelada")) << Textos().join("|").toStdString();
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "|N");
    // A cancelled run gives the lock back, otherwise other computers would have to wait for it to
    // expire.
    EXPECT_EQ(SemaforoSIRC(), QString());
}

TEST_F(FrmExportaSIRC, TestModeOnlyValidatesAndTheTestPairTakesTheValidationCredentials)
{
    Nascimento(1, "ANA");
    // In test mode a run ends after the validation: one request, one message, no stamp, and the
    // file left where it was written.
    TCartorio::Homologacao = true;
    Processa();
    Envia();
    ASSERT_EQ(m_Peer->pedidos.size(), 1u) << Textos().join("|").toStdString();
    EXPECT_EQ(m_Peer->pedidos[0].operacao, "validarMovimentoNascimento");
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos()[0].startsWith("Arquivo validado pelo SIRC.")) << Textos()[0].toStdString();
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "|N");
    EXPECT_EQ(Arquivos(Transmitir()), QStringList{ARQUIVO});
    TCartorio::Homologacao = false;

    // The test pair typed outside test mode: the file is sent with the
    // validation credentials, which the next dialog offers.
    m_Cpf = C::SIRC_CPF_TESTE.padrao;
    m_Senha = QStringLiteral("gimbrosa");
    Processa();
    Envia();
    ASSERT_EQ(m_Peer->pedidos.size(), 2u) << Textos().join("|").toStdString();
    EXPECT_EQ(m_Peer->pedidos[1].operacao, "enviarMovimentoNascimento");
    EXPECT_EQ(m_Peer->pedidos[1].usuario, "907185");
    EXPECT_EQ(m_Peer->pedidos[1].senha, SENHA_VALIDACAO);
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "15/03/2021|S");
    // Empty even though the test-mode run above left a file of the same name in this folder.
    EXPECT_EQ(Arquivos(Transmitir()), QStringList());
    // ANA has been sent by now, so another birth is needed for the list to have something to send
    // and the dialog to open.
    Nascimento(2, "BRUNO");
    Processa();
    // What matters here is the CPF offered, and Responde notes it before cancelling.
    m_Cancela = true;
    Envia();
    // The validation user has six digits where a CPF has eleven, so blanks around the text are
    // ignored.
    EXPECT_EQ(m_CpfOferecido.trimmed(), "907185");
}

TEST_F(FrmExportaSIRC, AStampScriptThatFailsOnceIsRetriedAndOneThatAlwaysFailsNamesTheRecords)
{
    Nascimento(1, "ANA");
    // A generator counts the attempts because Firebird does not undo its value on rollback; a
    // counter in a table would go back with each failed stamp. Attempt 1 fails and 2 passes in the
    // first run, then 3 and 4 fail in the second.
    Sql("CREATE GENERATOR G_FALHA_MARCA");
    Sql("CREATE EXCEPTION E_FALHA_MARCA 'marca recusada'");
    // The first stamp fails, the next passes, and every one after fails.
    Sql("CREATE TRIGGER T_FALHA_MARCA FOR NASCIMENTO BEFORE UPDATE AS DECLARE V INTEGER; BEGIN "
        "IF (NEW.ENVIADO_SIRC IS NOT NULL) THEN BEGIN V = GEN_ID(G_FALHA_MARCA, 1); "
        "IF (V <> 2) THEN EXCEPTION E_FALHA_MARCA; END END");
    Processa();
    Envia();
    EXPECT_TRUE(Textos().contains("Controle de envio ao SIRC atualizado com sucesso.")) << Textos().join("|").toStdString();
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "15/03/2021|S");

    Nascimento(2, "BRUNO");
    Processa();
    Envia();
    // Both requests were made: the file did reach the service, and it is the stamp alone that is
    // missing.
    ASSERT_EQ(m_Peer->pedidos.size(), 2u);
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 2"), "|N");
    // An increment of 0 reads the value without changing it. Four means two attempts per run, so
    // the program retries once and then gives up.
    EXPECT_EQ(Escalar("SELECT GEN_ID(G_FALHA_MARCA, 0) FROM RDB$DATABASE").toInt(), 4);
    const QString ultima = Textos().isEmpty() ? QString() : Textos().last();
    EXPECT_TRUE(ultima.startsWith("O arquivo foi enviado ao SIRC, mas o controle de envio não pôde ser atualizado."))
        << Textos().join("|").toStdString();
    // The user is told the name and key of each record sent but not stamped, since such a record
    // would otherwise be offered for sending again.
    EXPECT_TRUE(ultima.contains("BRUNO (CODNASCIMENTO 2)")) << ultima.toStdString();
}

TEST_F(FrmExportaSIRC, AHeldLockStopsTheRunAnAbandonedOneIsTakenOverAndWhatAnotherSentStaysOut)
{
    // On the Firebird server when one is set, as workstations share it.
    if (!PassaParaServidor(QStringLiteral("sirc_trava")).isEmpty())
        GravaConfiguracaoSirc(m_Peer->Endereco());
    Nascimento(1, "ANA");
    Nascimento(2, "BRUNO");
    Processa();
    // The other computer takes the lock after the list is loaded, so the refusal comes from the
    // sending and not from Processa.
    ASSERT_EQ(TomadaDeOutro(), "1");
    Envia();
    EXPECT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos().value(0).startsWith("Outro computador está enviando")) << Textos().join("|").toStdString();
    EXPECT_TRUE(m_Peer->pedidos.empty());
    // The refused run must leave the lock with its holder, not release it on the way out.
    EXPECT_EQ(SemaforoSIRC(), "OUTRA-ESTACAO");

    // Left five minutes ago by a computer that stopped; since the list was
    // loaded, it sent BRUNO.
    Processa();
    // Moves the time of the lock back past its validity, so the run may take it over without the
    // test waiting five minutes.
    Sql("UPDATE SEMAFORO SET DATA_HORA = DATEADD(MINUTE, -5, CURRENT_TIMESTAMP) WHERE TIPO = 'SIRC'");
    // The list still shows BRUNO as unsent, so the run has to check the rows again once it holds
    // the lock.
    Sql("UPDATE NASCIMENTO SET ENVIADO_SIRC = '2021-03-14', ALTERADO_SIRC = 'S' WHERE CODNASCIMENTO = 2");
    Envia();
    ASSERT_EQ(m_Peer->pedidos.size(), 2u) << Textos().join("|").toStdString() << SemaforoSIRC().toStdString();
    EXPECT_TRUE(Textos().value(0).contains("BRUNO")) << Textos().join("|").toStdString();
    EXPECT_EQ(LeConteudo(m_Peer->pedidos[1]).Filhos("registroNascimentoInclusao").size(), 1u);
    // The date of the other computer's sending is kept, 14 March and not the 15th; overwriting it
    // would hide who sent the record and when.
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 2"), "14/03/2021|S");
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "15/03/2021|S");
    EXPECT_EQ(SemaforoSIRC(), QString());
}

TEST_F(FrmExportaSIRC, TheLockIsRenewedOverACallLongerThanItsValidityAndFreedAfterIt)
{
    // On the Firebird server when one is set, as workstations share it.
    if (!PassaParaServidor(QStringLiteral("sirc_trava")).isEmpty())
        GravaConfiguracaoSirc(m_Peer->Endereco());
    // Must exceed the 45 seconds of delay below, or the call would end by time limit before the
    // lock's validity was tested.
    Grava(C::SIRC_TEMPO_LIMITE, "120");
    Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) "
        "VALUES ('#CONFIG_SISTEMA#', 'SEMAFORO', 'VALIDADE_SEGUNDOS', '30')");
    // Confirms that the row above is really read; with a longer validity the test would pass
    // without any renewal.
    EXPECT_EQ(TTravaSIRC::ValidadeSegundos(), 30);
    Nascimento(1, "ANA");
    // A refused validation ends the run after one delayed call, where an accepted one would add a
    // second wait of 45 seconds.
    m_Peer->porOperacao["validarMovimentoNascimento"] = Secao("FALSE");
    // Longer than the validity of 30 seconds, so a lock that was taken once and not renewed would
    // expire during the call.
    m_Peer->atrasoMs = 45000;
    Processa();
    QStringList tomadas;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        // The probe really tries to take the lock, so it waits until the request has arrived and
        // the run surely holds it. Earlier it could win the lock and stop the run being tested.
        if (!m_Peer->pedidos.empty())
            tomadas << TomadaDeOutro();
    });
    sonda.start(5000);
    Envia();
    sonda.stop();
    ASSERT_EQ(m_Peer->pedidos.size(), 1u);
    // One attempt every 5 seconds over 45 gives about eight. Seven leaves room for slow timers and
    // still reaches beyond second 30, where a lock without renewal would be lost.
    EXPECT_GE(tomadas.size(), 7);
    // Each attempt must have been refused; a single "1" would mean the lock had lapsed at some
    // moment.
    EXPECT_EQ(tomadas.count("N"), tomadas.size()) << tomadas.join(",").toStdString();
    EXPECT_TRUE(Textos().contains("Não foi possível transmitir o arquivo para o SIRC.")) << Textos().join("|").toStdString();
    // Free after the failed run.
    EXPECT_EQ(SemaforoSIRC(), QString());
    EXPECT_EQ(TomadaDeOutro(), "1");
}

TEST_F(FrmExportaSIRC, ALockTakenOverDuringTheValidationStopsTheRunWithNothingSent)
{
    // PassaParaServidor answers with an address when the test moved to the server. The database
    // there lacks the settings SetUp wrote, so they are written again; otherwise the test goes on
    // with the local one.
    if (!PassaParaServidor(QStringLiteral("sirc_trava")).isEmpty())
        GravaConfiguracaoSirc(m_Peer->Endereco());
    Grava(C::SIRC_TEMPO_LIMITE, "120");
    Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) "
        "VALUES ('#CONFIG_SISTEMA#', 'SEMAFORO', 'VALIDADE_SEGUNDOS', '30')");
    Nascimento(1, "ANA");
    // Leaves plenty of time for the lock to change hands at second 2 and for a renewal to notice
    // it while the call is waiting.
    m_Peer->atrasoMs = 45000;
    Processa();
    // Another computer takes the lock over while the validation waits.
    QTimer::singleShot(2000, [this] {
        Sql("UPDATE SEMAFORO SET COMPUTADOR = 'OUTRA-ESTACAO', DATA_HORA = CURRENT_TIMESTAMP WHERE TIPO = 'SIRC'");
    });
    QElapsedTimer relogio;
    relogio.start();
    Envia();
    // Well below the delay of 45 seconds, which shows that the run stopped on losing the lock and
    // did not wait for the answer.
    EXPECT_LT(relogio.elapsed(), 30000);
    ASSERT_EQ(m_Peer->pedidos.size(), 1u);
    // The sending was not started: without the lock the other computer might be sending the same
    // records.
    EXPECT_EQ(m_Peer->pedidos[0].operacao, "validarMovimentoNascimento");
    ASSERT_FALSE(Textos().isEmpty());
    EXPECT_TRUE(Textos().last().startsWith("O controle de envio ao SIRC passou a outro computador durante a validação."))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Marca("NASCIMENTO", "CODNASCIMENTO = 1"), "|N");
    // The other computer's lock stays its own.
    EXPECT_EQ(SemaforoSIRC(), "OUTRA-ESTACAO");
}

TEST_F(FrmExportaSIRC, TwoWorkstationsSendingOverlappingMarksAtOnceSendEachRecordOnce)
{
    // Needs a real server because two separate processes open the same database; without one the
    // test is skipped.
    const QString endereco = PassaParaServidor(QStringLiteral("sirc"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // One peer serves both workstations, so the requests of the two arrive in a single list.
    TPeerSoap peer(TModoPeer::Resultado, Secao("true"));
    GravaConfiguracaoSirc(peer.Endereco());
    Nascimentos(1, 4);
    // The workstations are other processes and share no memory with this one, so the key is handed
    // to them as an argument.
    const QString chave = QString::number(TInfoConexao::ChaveCriptografia);
    QString saidas[2];
    // The peer answers in this process's event loop while the workstations run.
    CorridaEstacoes(QStringLiteral(AUXILIAR_SIRC_EXE),
                    {{Pasta(), endereco, QStringLiteral("ESTACAO-A"), Pasta(), chave, QStringLiteral("1,2,3")},
                     {Pasta(), endereco, QStringLiteral("ESTACAO-B"), Pasta(), chave, QStringLiteral("2,3,4")}},
                    "PRONTO 3", saidas, true);
    const std::vector<TPedidoLido>& pedidos = peer.pedidos;

    std::map<QString, int> enviados;  // term (the birth's key) -> times sent
    int envios = 0;
    for (const TPedidoLido& p : pedidos) {
        EXPECT_EQ(p.defeito, QString());
        // Validations may repeat a record without harm, so the count is made on the sendings
        // alone.
        if (p.operacao != QLatin1String("enviarMovimentoNascimento"))
            continue;
        ++envios;
        const TNoXml raiz = LeConteudo(p);
        for (const TNoXml* r : raiz.Filhos("registroNascimentoInclusao"))
            ++enviados[r->Texto("termo")];
    }
    // Each workstation sends one file, as each has at least one record the other did not mark: 1
    // for the first, 4 for the second.
    EXPECT_EQ(envios, 2);
    // Records 2 and 3 are marked on both sides. Whoever gets the lock first sends three, and the
    // other finds two of them stamped and sends its remaining one: 3 + 1 = 4.
    EXPECT_EQ(enviados, (std::map<QString, int>{{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}}));
    int avisados = 0;
    for (const QString& s : saidas) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_TRUE(s.contains("MSG Arquivo transmitido com sucesso.")) << s.toStdString();
        EXPECT_TRUE(s.contains("MSG Controle de envio ao SIRC atualizado com sucesso."));
        avisados += s.contains("por outro computador depois que a lista foi carregada") ? 1 : 0;
    }
    // Exactly one is warned: the workstation that came second and had to leave out 2 and 3. Which
    // one it is depends on timing, so the test does not name it.
    EXPECT_EQ(avisados, 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE ENVIADO_SIRC = '2021-03-15' AND ALTERADO_SIRC = 'S'")
                  .toInt(),
              4);
    EXPECT_EQ(SemaforoSIRC(), QString());
}

}  // namespace

#include "FrmExportaSIRCRegistroTest.moc"
