/*
 * Runs the CPF and CNPJ query dialogs against a local server and checks what the user sees, which
 * requests are made and what reaches the client objects. The fixture starts one server for the
 * suite, points the stored page addresses at it before each test and restores the shared hooks
 * afterwards. A test registers its steps with AoMostrar and then opens the dialog through a client
 * object or by class name; the hook runs the steps in place of a user. Boxes and messages land in
 * Gravador, and the captcha's width tells how many images the dialog has fetched.
 */
#include "core/data/DMClient.h"
#include "core/state/Internet.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Embaralha.h"
#include "core/system/RequisicaoHttp.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "core/widgets/JanelaModal.h"
#include "registers/receita/ConsultaCNPJ_ACBr.h"
#include "registers/receita/ConsultaCPF_ACBr.h"
#include "registers/receita/FrmConsultaCNPJ_ACBr.h"
#include "registers/receita/FrmConsultaCPF_ACBr.h"
#include "registers/receita/FrmConsultaReceita.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorCep.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Holds what the tests share: the local server, the page addresses, the hook that drives a dialog
// and small readers for its widgets. The server lives for the whole suite, whereas addresses, ini
// value and registrations are set again for each test.
class ConsultaReceitaTest : public TTesteComServidor {
protected:
    ConsultaReceitaTest()
        : TTesteComServidor(true)
    {
    }
    // Created once, so the port stays the same for the suite and the server's counters carry over
    // from one test to the next. Tests that read a counter must therefore compare differences.
    static void SetUpTestSuite() { s_Servidor = std::make_unique<TServidorCepTeste>(); }
    static void TearDownTestSuite() { s_Servidor.reset(); }
    void SetUp() override
    {
        // The base part runs first, before the lines that write to the test folder and the
        // database.
        TTesteComServidor::SetUp();
        // A low limit matters for the case that waits for the "Tempo esgotado" message; raising it
        // would lengthen that test.
        TArquivoIni(Pasta() + QStringLiteral("DUXOR_BANCO.INI"))
            .GravaInteiro(QStringLiteral("RECEITA"), QStringLiteral("TEMPO_LIMITE"), 1);
        // The office keeps the pages' addresses as it types them; the program reads them in lower case.
        DefineLinks(s_Servidor->Base() + QStringLiteral("CPF/ConsultaPublica.asp"),
                    s_Servidor->Base() + QStringLiteral("CNPJ/Cnpjreva_Solicitacao.asp"));
        RegistraComprovantesReceita();
    }
    void TearDown() override
    {
        // The installed hook holds references to locals of the finished test, so it must go before
        // another dialog can be shown.
        DefineExibeModal(nullptr);
        TInternet::Limpa();
        // Registers the receipts again because a test may have put another form under a receipt's
        // class name; without this the replacement would leak into later tests.
        RegistraComprovantesReceita();
        // The base is torn down last, in the reverse of the order used in SetUp.
        TTesteComServidor::TearDown();
    }
    // Stores the CPF address in parameter 9 and the CNPJ address in parameter 10, then has them
    // read again. Without GetLinks() the dialogs would go on using the addresses loaded earlier.
    // An empty QString stores an empty address, which suits tests that open only the other dialog.
    void DefineLinks(const QString& p_CPF, const QString& p_CNPJ)
    {
        Sql(QStringLiteral("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '%1' WHERE ID_PARAMETRO = 9").arg(p_CPF));
        Sql(QStringLiteral("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '%1' WHERE ID_PARAMETRO = 10").arg(p_CNPJ));
        TInfoConexao::GetLinks();
    }
    // Runs the steps while the dialog is shown (its first show fetches the captcha).
    template <class TJanela>
    void AoMostrar(const std::function<void(TJanela&)>& p_Passos)
    {
        // Nothing runs yet: the hook is stored and called when a dialog is to be shown modally. It
        // copies p_Passos, but the steps themselves capture the test's locals by reference, so
        // those must still exist when the dialog opens. A later call replaces the earlier hook.
        DefineExibeModal([p_Passos](QDialog& p_Janela) {
            // A cast to a reference throws std::bad_cast when another kind of dialog turns up, so
            // the steps cannot run against the wrong window.
            auto& janela = dynamic_cast<TJanela&>(p_Janela);
            janela.show();
            // A failed ASSERT inside the steps leaves only their lambda; the dialog is still
            // hidden and the test goes on after the call that opened it.
            p_Passos(janela);
            janela.hide();
            // Passes on the result the steps left in the dialog, for example through reject(), as
            // a real modal run would.
            return janela.result();
        });
    }
    // Lists all boxes first and then all messages, so the order is not the order in which they
    // appeared. Comparing the whole list with one text also proves that nothing else was shown.
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& c : Gravador().caixas)
            t << c.texto;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // An image that was not loaded is a null pixmap and gives 0. Loaded test images give 21, 22,
    // 23 and so on, one more per captcha fetched by the dialog.
    static int LarguraCaptcha(QLabel* p_Imagem) { return p_Imagem->pixmap().width(); }
    // Asks whether the widget is visible relative to its own window, so the answer reflects
    // whether the button itself was hidden and not whether the window is on screen.
    static bool Visivel(QWidget* w) { return w->isVisibleTo(w->window()); }
    // Replaces the text and clicks, as a user would. The tests read the outcome on the next line,
    // so they rely on the query being finished when click() returns.
    static void Consulta(QLineEdit* p_Captcha, QPushButton* p_Consultar, const QString& p_Texto)
    {
        p_Captcha->setText(p_Texto);
        p_Consultar->click();
    }
    // The receipt the print button opens, read while it is shown, then closed.
    static void LeComprovante(const char* p_Nome, QPushButton* p_Imprimir,
                              const std::function<void(TfrmPreviewConsultaReceita&)>& p_Le)
    {
        bool lido = false;
        // Queued before the click because click() does not return while the receipt is open; the
        // timer fires in the event loop that runs meanwhile. The lambda refers to locals of this
        // function, so it has to run before the function ends.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TfrmPreviewConsultaReceita*>(w);
                    f && f->objectName() == QLatin1String(p_Nome) && f->isVisible()) {
                    // Set before the reader runs, so a failed check inside the reader is not also
                    // reported as a receipt that was not shown.
                    lido = true;
                    p_Le(*f);
                    // Closing the receipt lets the click below return; otherwise the test would
                    // wait there.
                    f->close();
                }
        });
        p_Imprimir->click();
        EXPECT_TRUE(lido) << "the receipt was not shown";
    }

    static std::unique_ptr<TServidorCepTeste> s_Servidor;
};
std::unique_ptr<TServidorCepTeste> ConsultaReceitaTest::s_Servidor;

using TCPF = TFrmConsultaCPF_ACBr;
using TCNPJ = TFrmConsultaCNPJ_ACBr;

// Takes the CPF dialog through a whole good run and compares both ends: the fields on screen
// before the capture, and the client's values after the dialog has closed.
TEST_F(ConsultaReceitaTest, ACapturedCpfAnswerFillsTheDialogAndReachesTheClient)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        EXPECT_EQ(j.windowTitle(), "Consulta CPF (Receita Fazenda)");
        EXPECT_EQ(j.QZ_ValidadorDocCPF->Texto(), "11144477735");
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 21) << "the first captcha is fetched on opening";
        EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("captch.png")));
        EXPECT_FALSE(Visivel(j.BtnCapturarNome));
        EXPECT_FALSE(Visivel(j.BtnImprimirComprovante));
        Consulta(j.EditCaptcha, j.ButtonBuscar, "abc1");
        EXPECT_EQ(j.EditNome->text(), "JOSÉ DA SILVA");
        EXPECT_EQ(j.EditSituacao->text(), "REGULAR");
        EXPECT_EQ(j.EditCodCtrlControle->text(), "A1B2.C3D4.E5F6.0708");
        EXPECT_FALSE(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao));
        EXPECT_TRUE(Visivel(j.BtnCapturarNome));
        EXPECT_TRUE(Visivel(j.BtnImprimirComprovante));
        // The answer to one image uses it up, so a second one (22) is fetched and the captcha
        // field is emptied even after a success.
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22) << "a new captcha after the query";
        EXPECT_TRUE(j.EditCaptcha->text().isEmpty());
        j.BtnCapturarNome->click();
    });
    EXPECT_TRUE(consulta.ConsultaFichaCPF_ACBr());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    const TClienteConsultaCPF& c = *consulta.ACBrConsultaCPF;
    EXPECT_TRUE(c.Capturado);
    EXPECT_EQ(c.CPF, "11144477735");
    EXPECT_EQ(c.DataNascimento, "01/02/1980");
    EXPECT_EQ(c.Nome, "JOSÉ DA SILVA");
    // These two values are not checked on the dialog's fields; they show that the client receives
    // more than the name.
    EXPECT_EQ(c.DigitoVerificador, "00");
    EXPECT_EQ(c.EmissaoComprovante, "10:21:33 do dia 17/12/2026");
}

// The address was stored with capitals, as CNPJ/Cnpjreva_Solicitacao.asp, and must come back in
// lower case. The enter and leave events are sent straight to the label, so the test does not
// depend on a real pointer; leaving has to undo underline, colour and cursor alike.
TEST_F(ConsultaReceitaTest, TheSiteLinkTakesTheOfficesAddressAndLightsUpUnderTheMouse)
{
    TConsultaCNPJ_ACBr consulta;
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        TLinkSiteReceita* link = j.LblLinkReceita;
        EXPECT_EQ(link->text(), "Clique aqui para acessar o site da Receita Federal");
        EXPECT_EQ(link->Endereco, s_Servidor->Base() + "cnpj/cnpjreva_solicitacao.asp");
        QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(link, &entra);
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        QEvent sai(QEvent::Leave);
        QApplication::sendEvent(link, &sai);
        EXPECT_FALSE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(j.focusWidget(), j.EditCNPJ) << "without a CNPJ the focus starts there";
    });
    consulta.ConsultaFichaCNPJ_ACBr();
}

// Separates having an answer from having taken it: the query succeeds, but closing through
// reject() must leave Capturado false.
TEST_F(ConsultaReceitaTest, ClosingWithoutCaptureLeavesTheCaptureOff)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        EXPECT_EQ(j.EditNome->text(), "JOSÉ DA SILVA");
        j.reject();
    });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_FALSE(consulta.ACBrConsultaCPF->Capturado);
}

// Image and text go in step: ABC1 is right for image 21, but by the second click image 22 is
// showing, so the same text is refused. That refusal brings image 23, which ABC3 answers.
TEST_F(ConsultaReceitaTest, EachCaptchaServesOneAttempt)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        ASSERT_EQ(j.EditNome->text(), "JOSÉ DA SILVA");
        // The old image's text again: the page refuses it.
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        EXPECT_FALSE(Visivel(j.BtnCapturarNome));
        EXPECT_FALSE(Visivel(j.BtnImprimirComprovante));
        // Sucesso describes the latest attempt, so the refusal has to clear the value left by the
        // first query.
        EXPECT_FALSE(consulta.ACBrConsultaCPF->Sucesso);
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 23);
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC3");
        EXPECT_TRUE(Visivel(j.BtnCapturarNome));
    });
    consulta.ConsultaFichaCPF_ACBr();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Os caracteres da imagem não foram preenchidos corretamente.");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
}

// The table pairs a missing input with its text, its field and the captcha width afterwards.
// Values are checked before the captcha, so the first two cases must not use up an image.
TEST_F(ConsultaReceitaTest, MissingCpfInputsAreAskedForBeforeAnyQuery)
{
    struct TCaso {
        const char* cpf;
        const char* data;
        const char* captcha;
        const char* mensagem;
        const char* foco;
        int larguraDepois;  // the captcha is renewed only once the inputs are there
    };
    const TCaso casos[] = {
        {"", "01/02/1980", "ABC1", "É necessário informar o CPF.", "QZ_ValidadorDocCPF", 21},
        {"11144477735", "", "ABC1", "É necessário informar a data de nascimento.", "QZ_DateEdit_Nascimento", 21},
        {"11144477735", "01/02/1980", "", "É necessário digitar o código da imagem.", "EditCaptcha", 22},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Gravador().Limpa();
        TConsultaCPF_ACBr consulta;
        consulta.ACBrConsultaCPF->CPF = c.cpf;
        consulta.ACBrConsultaCPF->DataNascimento = c.data;
        AoMostrar<TCPF>([&](TCPF& j) {
            // The focus checks below need a focus widget in the dialog, so the window is activated
            // first.
            j.activateWindow();
            ASSERT_NE(j.focusWidget(), nullptr);
            EXPECT_EQ(j.focusWidget()->objectName(), c.foco) << "on opening";
            const int antes = LarguraCaptcha(j.ImgCaptcha);
            Consulta(j.EditCaptcha, j.ButtonBuscar, c.captcha);
            // The table holds widths as they would be after opening at 21, so subtracting 21 turns
            // them into growth: 0 for the first two cases, 1 for the empty captcha.
            EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha) - antes, c.larguraDepois - 21);
            EXPECT_FALSE(Visivel(j.BtnCapturarNome));
            QWidget* foco = j.focusWidget();
            ASSERT_NE(foco, nullptr);
            EXPECT_EQ(foco->objectName(), c.foco);
        });
        consulta.ConsultaFichaCPF_ACBr();
        // Missing inputs are reported as boxes, while refusals and failures of the page are found
        // in mensagens.
        ASSERT_EQ(Gravador().caixas.size(), 1);
        EXPECT_EQ(Gravador().caixas[0].texto, c.mensagem);
        EXPECT_TRUE(consulta.ACBrConsultaCPF->Nome.isEmpty());
    }
}

// Only the label's alert state and one warning set this apart from a regular answer; name and
// capture must reach the client in the same way.
TEST_F(ConsultaReceitaTest, ACpfSituationOtherThanRegularWarnsButCanStillBeCaptured)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "52998224725";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        EXPECT_EQ(j.EditSituacao->text(), "SUSPENSA");
        EXPECT_TRUE(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao));
        ASSERT_TRUE(Visivel(j.BtnCapturarNome));
        j.BtnCapturarNome->click();
    });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_EQ(Textos(), QStringList{"ATENCÃO!\r\nObserve a Situação da Pessoa Física"});
    EXPECT_TRUE(consulta.ACBrConsultaCPF->Capturado);
    EXPECT_EQ(consulta.ACBrConsultaCPF->Nome, "MARIA SOUZA");
}

// The CPF chooses the server's behaviour: the first gets an answer that cannot be understood, the
// second one that does not arrive in time. In both, nothing may be shown as a result, and a fresh
// image must be ready.
TEST_F(ConsultaReceitaTest, AnswersWithoutResultsAreFailuresWithTheirReason)
{
    struct TCaso {
        const char* cpf;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {"39053344705", "Resposta inesperada do site da Receita Federal."},
        {"86288366757", "Tempo esgotado na consulta à Receita Federal."},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.cpf);
        Gravador().Limpa();
        TConsultaCPF_ACBr consulta;
        consulta.ACBrConsultaCPF->CPF = c.cpf;
        consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
        AoMostrar<TCPF>([&](TCPF& j) {
            Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
            EXPECT_FALSE(Visivel(j.BtnCapturarNome));
            EXPECT_TRUE(j.EditNome->text().isEmpty());
            EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22) << "a new captcha after the failure";
        });
        consulta.ConsultaFichaCPF_ACBr();
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
        EXPECT_FALSE(consulta.ACBrConsultaCPF->Sucesso);
    }
}

// Covers a connection that fails and an address that is not a web page. The same prefix is
// required of all three messages in a case, so the later requests must report the cause as clearly
// as the first.
TEST_F(ConsultaReceitaTest, AnUnreachableOrNonWebPageIsReportedAndNothingIsShown)
{
    QFile local(Pasta() + QStringLiteral("captcha/gerarCaptcha.asp"));
    // The folder has to exist first, as QFile::open does not create directories.
    ASSERT_TRUE(QDir().mkpath(Pasta() + QStringLiteral("captcha")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("segredo");
    local.close();
    const struct {
        QString endereco;
        const char* inicio;
    } casos[] = {
        {"http://127.0.0.1:1/cpf/consultapublica.asp", "Não foi possível acessar o site da Receita Federal."},
        {"file://" + Pasta() + "consultapublica.asp", "Endereço de consulta da Receita Federal inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.endereco.toStdString());
        Gravador().Limpa();
        DefineLinks(c.endereco, QString());
        TConsultaCPF_ACBr consulta;
        consulta.ACBrConsultaCPF->CPF = "11144477735";
        consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
        AoMostrar<TCPF>([&](TCPF& j) {
            EXPECT_TRUE(j.ImgCaptcha->pixmap().isNull());
            Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
            EXPECT_FALSE(Visivel(j.BtnCapturarNome));
        });
        consulta.ConsultaFichaCPF_ACBr();
        // Opening, the query and the captcha after it.
        ASSERT_EQ(Gravador().mensagens.size(), 3);
        for (const auto& m : Gravador().mensagens)
            EXPECT_TRUE(m.texto.startsWith(QString::fromUtf8(c.inicio))) << m.texto.toStdString();
    }
}

// A generated certificate is not among those the system accepts, so the captcha must not be loaded
// over that connection. Only the opening request is made, hence exactly one message.
TEST_F(ConsultaReceitaTest, APageWhoseCertificateCannotBeVerifiedIsNotTrusted)
{
    const QString chave = Pasta() + QStringLiteral("chave.pem"), certificado = Pasta() + QStringLiteral("cert.pem");
    ASSERT_TRUE(ServidorLocal::GeraCertificado(chave, certificado));
    TServidorCepTeste https({QStringLiteral("--tls"), certificado, chave});
    // A port of 0 would mean that the TLS server did not start; stopping here keeps that from
    // looking like a certificate failure.
    ASSERT_GT(https.Porta(), 0);
    DefineLinks(QStringLiteral("https://127.0.0.1:%1/cpf/consultapublica.asp").arg(https.Porta()), QString());
    TConsultaCPF_ACBr consulta;
    AoMostrar<TCPF>([&](TCPF& j) { EXPECT_TRUE(j.ImgCaptcha->pixmap().isNull()); });
    consulta.ConsultaFichaCPF_ACBr();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Não foi possível acessar o site da Receita Federal."))
        << Gravador().mensagens[0].texto.toStdString();
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("SSL", Qt::CaseInsensitive))
        << Gravador().mensagens[0].texto.toStdString();
}

// The target host cannot be resolved, so a successful query already shows that the proxy was used;
// the counter then shows that all three requests went through it.
TEST_F(ConsultaReceitaTest, TheQueriesGoThroughTheOfficesProxy)
{
    // The proxy is the suite's own server, stored in the office's configuration before the dialog
    // opens.
    DMClient()->GravaConfiguracao("#CONFIG_INTERNET#", "PROXY", "SERVIDOR", "127.0.0.1");
    DMClient()->GravaConfiguracao("#CONFIG_INTERNET#", "PROXY", "PORTA", QString::number(s_Servidor->Porta()));
    // A host no name server knows: only the proxy can reach it.
    DefineLinks(QStringLiteral("http://receita.invalid/cpf/ConsultaPublica.asp"), QString());
    // Goes to the server's address itself, not through the configured proxy, and is called on both
    // sides of the query.
    const auto contagem = [] {
        QNetworkAccessManager rede;
        const TRespostaHttp r = RequisicaoHttp::Executa(
            rede, QNetworkRequest(QUrl(s_Servidor->Base() + QStringLiteral("proxy/contagem"))), "GET", {}, 5000);
        return QJsonDocument::fromJson(r.corpo).object().value("proxy").toInt();
    };
    const int antes = contagem();
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) { Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1"); });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_TRUE(consulta.ACBrConsultaCPF->Sucesso) << Textos().join("|").toStdString();
    EXPECT_EQ(contagem() - antes, 3) << "captcha, query and the renewed captcha";
}

// Checks that the receipt repeats the answer and adds the CPF's punctuation, and that closing it
// returns to an unchanged dialog.
TEST_F(ConsultaReceitaTest, TheCpfReceiptCarriesTheAnswer)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        LeComprovante("frmPreviewConsultaCPF_ACBr", j.BtnImprimirComprovante, [](TfrmPreviewConsultaReceita& f) {
            EXPECT_EQ(Tag(&f), 100);
            EXPECT_EQ(f.Memo("MmCPF_Numero"), "111.444.777-35");
            EXPECT_EQ(f.Memo("MmCPF_Nome"), "JOSÉ DA SILVA");
            EXPECT_EQ(f.Memo("MmCPF_Nascimento"), "01/02/1980");
            EXPECT_EQ(f.Memo("MmCPF_Controle"), "A1B2.C3D4.E5F6.0708");
            EXPECT_EQ(f.Memo("MmCPF_SituacaoCadastral"), "REGULAR");
            EXPECT_EQ(f.Memo("MmCPF_DigitoVerificador"), "00");
            EXPECT_EQ(f.Memo("MmCPF_DataHora"), "10:21:33 do dia 17/12/2026");
            EXPECT_EQ(f.Report.TextoFicha(0, f.Report.definicao.ficha->linhas[1][0]), "JOSÉ DA SILVA");
        });
        EXPECT_TRUE(Visivel(j.BtnCapturarNome)) << "the dialog stays as it was";
    });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
}

// The form found under the receipt's name is a QWidget and not a receipt, so printing must end in
// one unexpected-error message. TearDown puts the real class back.
TEST_F(ConsultaReceitaTest, AReceiptThatCannotBeMadeEndsInTheUnexpectedErrorAndTheDialogStays)
{
    // A form of that name that is no receipt.
    RegistraClasseFormulario(QStringLiteral("TfrmPreviewConsultaCPF_ACBr"), [] { return new QWidget; });
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        j.BtnImprimirComprovante->click();
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(Visivel(j.BtnCapturarNome));
        EXPECT_EQ(j.EditNome->text(), "JOSÉ DA SILVA");
    });
    consulta.ConsultaFichaCPF_ACBr();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("ATENÇÃO! Erro inesperado:\r\n\r\n"))
        << Gravador().mensagens[0].texto.toStdString();
    // The dialog was closed without the capture button, so the failed print must not have counted
    // as a capture.
    EXPECT_FALSE(consulta.ACBrConsultaCPF->Capturado);
}

// The CNPJ counterpart of the first test. The number is given as bare digits and shown as
// 11.222.333/0001-81, and the query is started from the keyboard. An empty Complemento is a valid
// part of the answer.
TEST_F(ConsultaReceitaTest, ACapturedCnpjAnswerFillsTheDialogAndReachesTheClient)
{
    TConsultaCNPJ_ACBr consulta;
    consulta.ACBrConsultaCNPJ->CNPJ = "11222333000181";
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        EXPECT_EQ(j.windowTitle(), "Consulta de CNPJ");
        EXPECT_EQ(j.EditCNPJ->text(), "11.222.333/0001-81");
        EXPECT_FALSE(Visivel(j.CheckRemoverEspacosDuplos));
        EXPECT_FALSE(j.CheckRemoverEspacosDuplos->isChecked());
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 21);
        // Enter in the captcha runs the query.
        j.EditCaptcha->setText("ABC1");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Delivered at once, so the fields can be checked on the next line without waiting.
        QApplication::sendEvent(j.EditCaptcha, &enter);
        EXPECT_EQ(j.EditTipo->text(), "MATRIZ");
        EXPECT_EQ(j.EditRazaoSocial->text(), "PADARIA BOM PAO LTDA");
        EXPECT_EQ(j.EditAbertura->text(), "05/03/2001");
        EXPECT_EQ(j.EditFantasia->text(), "BOM PÃO");
        EXPECT_EQ(j.EditEndereco->text(), "R DAS FLORES");
        EXPECT_EQ(j.EditNumero->text(), "123");
        EXPECT_EQ(j.EditComplemento->text(), "");
        EXPECT_EQ(j.EditBairro->text(), "CENTRO");
        EXPECT_EQ(j.EditCidade->text(), "SAO PAULO");
        EXPECT_EQ(j.EditUF->text(), "SP");
        EXPECT_EQ(j.EditCEP->text(), "01.001-000");
        EXPECT_EQ(j.EditSituacao->text(), "ATIVA");
        EXPECT_EQ(j.EditCNAE1->text(), "10.91-1-02 - Fabricação de produtos de padaria");
        // Stops the steps if the count differs, because item(1) is read next and would be null in
        // a shorter list.
        ASSERT_EQ(j.ListCNAE2->count(), 2);
        EXPECT_EQ(j.ListCNAE2->item(1)->text(), "56.11-2-03 - Lanchonetes");
        EXPECT_FALSE(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao));
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22);
        ASSERT_TRUE(Visivel(j.BtnCapturarDados));
        j.BtnCapturarDados->click();
    });
    consulta.ConsultaFichaCNPJ_ACBr();
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    const TClienteConsultaCNPJ& c = *consulta.ACBrConsultaCNPJ;
    EXPECT_TRUE(c.Capturado);
    // These values are read from the client alone, so the test also covers data that it does not
    // look for on the dialog.
    EXPECT_EQ(c.NaturezaJuridica, "206-2 - Sociedade Empresária Limitada");
    EXPECT_EQ(c.EndEletronico, "contato@bompao.com.br");
    EXPECT_EQ(c.Telefone, "(11) 3333-4444");
    EXPECT_EQ(c.DataSituacao, "05/03/2001");
}

// Covers a warning, an empty captcha and a number the page refuses. The full list of texts is
// compared, so an extra message fails the case.
TEST_F(ConsultaReceitaTest, CnpjQueriesThatShowAWarningOrARefusal)
{
    struct TCaso {
        const char* cnpj;
        const char* captcha;
        bool sucesso;
        QStringList textos;
    };
    const TCaso casos[] = {
        {"11444777000161", "ABC1", true, {"ATENCÃO!\r\nObserve a situação da Empresa"}},
        {"11222333000181", "", false, {"É necessário digitar o código da imagem."}},
        // The dialog leaves the number's check to the page.
        {"123", "ABC1", false, {"Os caracteres da imagem não foram preenchidos corretamente."}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.cnpj);
        Gravador().Limpa();
        TConsultaCNPJ_ACBr consulta;
        consulta.ACBrConsultaCNPJ->CNPJ = c.cnpj;
        AoMostrar<TCNPJ>([&](TCNPJ& j) {
            Consulta(j.EditCaptcha, j.ButtonBuscar, c.captcha);
            EXPECT_EQ(Visivel(j.BtnCapturarDados), c.sucesso);
            // One flag serves both checks because the only successful case is also the one whose
            // situation raises the alert; a regular company added here would need a flag of its
            // own.
            EXPECT_EQ(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao), c.sucesso);
            EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22) << "every query renews the captcha";
        });
        consulta.ConsultaFichaCNPJ_ACBr();
        EXPECT_EQ(Textos(), c.textos);
        // Holds for the successful case too, as the steps never click the capture button.
        EXPECT_FALSE(consulta.ACBrConsultaCNPJ->Capturado);
    }
}

// Works like the CPF receipt test, with the query first and the receipt read while open. The time
// is not compared, only the " do dia " between its parts, and the memo count catches one that was
// added or lost.
TEST_F(ConsultaReceitaTest, TheCnpjReceiptCarriesTheAnswer)
{
    TConsultaCNPJ_ACBr consulta;
    consulta.ACBrConsultaCNPJ->CNPJ = "11222333000181";
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        LeComprovante("frmPreviewConsultaCNPJ_ACBr", j.BtnImprimirComprovante, [](TfrmPreviewConsultaReceita& f) {
            EXPECT_EQ(Tag(&f), 100);
            EXPECT_EQ(f.Memo("MmCNPJ_Numero"), "11.222.333/0001-81");
            EXPECT_EQ(f.Memo("MmCNPJ_Tipo"), "MATRIZ");
            EXPECT_EQ(f.Memo("MmCNPJ_NomeEmpresarial"), "PADARIA BOM PAO LTDA");
            EXPECT_EQ(f.Memo("MmCNPJ_LogradouroMunicipio"), "SAO PAULO");
            EXPECT_EQ(f.Memo("MmCNPJ_SituacaoCadastral"), "ATIVA");
            EXPECT_TRUE(f.Memo("MmCNPJ_DataHora").contains(" do dia "));
            EXPECT_EQ(f.Memos().size(), 19);
        });
    });
    consulta.ConsultaFichaCNPJ_ACBr();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
}

// Uses the dialogs without a client object: created by class name, given their inputs as
// properties, shown, and read back through properties. Registration has to come first, and the
// inputs must be set before MostraModal, since opening already shows the CPF.
TEST_F(ConsultaReceitaTest, DialogsMadeByTheirClassNamesQueryOnTheirOwnAndAnswerThroughProperties)
{
    RegistraConsultasReceita();
    AoMostrar<TCPF>([&](TCPF& j) {
        EXPECT_EQ(j.QZ_ValidadorDocCPF->Texto(), "11144477735");
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        j.BtnCapturarNome->click();
    });
    std::unique_ptr<QWidget> cpf(CriaFormularioPorClasse(QStringLiteral("TFrmConsultaCPF_ACBr")));
    cpf->setProperty("CPF", QStringLiteral("11144477735"));
    cpf->setProperty("DataNascimento", QStringLiteral("01/02/1980"));
    // Starts from a known false, so the true read afterwards comes from the click on the capture
    // button.
    cpf->setProperty("Capturar", false);
    MostraModal(cpf.get());
    EXPECT_TRUE(cpf->property("Capturar").toBool());
    EXPECT_EQ(cpf->property("CPF").toString(), "11144477735");
    EXPECT_EQ(cpf->property("Nome").toString(), "JOSÉ DA SILVA");
    EXPECT_EQ(cpf->property("DataNascimento").toString(), "01/02/1980");

    // Replaces the CPF hook, whose cast would throw on a CNPJ dialog.
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        j.BtnCapturarDados->click();
    });
    std::unique_ptr<QWidget> cnpj(CriaFormularioPorClasse(QStringLiteral("TFrmConsultaCNPJ_ACBr")));
    cnpj->setProperty("CNPJ", QStringLiteral("11222333000181"));
    MostraModal(cnpj.get());
    EXPECT_TRUE(cnpj->property("Capturar").toBool());
    const std::pair<const char*, const char*> esperados[] = {
        {"CNPJ", "11222333000181"}, {"RazaoSocial", "PADARIA BOM PAO LTDA"}, {"Logradouro", "R DAS FLORES"},
        {"Numero", "123"},          {"Complemento", ""},                     {"Bairro", "CENTRO"},
        {"CEP", "01.001-000"},      {"Cidade", "SAO PAULO"},                 {"UF", "SP"},
    };
    // An unknown property reads as an empty string, so a wrong name in a row with a value fails
    // here, and the name is printed with the failure.
    for (const auto& [nome, valor] : esperados)
        EXPECT_EQ(cnpj->property(nome).toString(), QString::fromUtf8(valor)) << nome;
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
}

}  // namespace
