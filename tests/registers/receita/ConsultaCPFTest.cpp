/*
 * Checks the CPF query dialog from opening to the client object that receives the answer, with
 * local servers in place of the real page. A test fills ACBrConsultaCPF, hands AoMostrar the steps
 * to run while the dialog is up, and then calls ConsultaFichaCPF_ACBr, which shows the dialog and
 * so runs them. The order matters: the steps are only stored by AoMostrar, and the outcome can be
 * read from the client and from Gravador once the call has returned. Captcha widths serve as a
 * counter, so a test can tell how often the image was renewed.
 */
#include "tests/registers/receita/ConsultaReceitaTeste.h"

namespace {

// Adds nothing to its base; it exists because TEST_F takes the suite name from the class, and the
// helpers used below are inherited.
class ConsultaCPFTest : public TConsultaReceitaTeste {};

// Follows the full successful path: open, query, capture, close. The lambda checks the dialog
// while it is shown; the checks after ConsultaFichaCPF_ACBr look at what was handed to the client,
// which outlives the dialog.
TEST_F(ConsultaCPFTest, ACapturedCpfAnswerFillsTheDialogAndReachesTheClient)
{
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) {
        EXPECT_EQ(j.windowTitle(), "Consulta CPF (Receita Fazenda)");
        EXPECT_EQ(j.QZ_ValidadorDocCPF->Texto(), "11144477735");
        // The width identifies the image: 21 is the first captcha, 22 the second, 23 the third.
        // The text accepted for an image ends in the same digit, so ABC1 answers width 21 and ABC3
        // answers width 23.
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 21) << "the first captcha is fetched on opening";
        EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("captch.png")));
        EXPECT_FALSE(Visivel(j.BtnCapturarNome));
        EXPECT_FALSE(Visivel(j.BtnImprimirComprovante));
        // Typed in lower case here and in capitals in the other tests; both must be accepted.
        Consulta(j.EditCaptcha, j.ButtonBuscar, "abc1");
        EXPECT_EQ(j.EditNome->text(), "JOSÉ DA SILVA");
        EXPECT_EQ(j.EditSituacao->text(), "REGULAR");
        EXPECT_EQ(j.EditCodCtrlControle->text(), "A1B2.C3D4.E5F6.0708");
        EXPECT_FALSE(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao));
        EXPECT_TRUE(Visivel(j.BtnCapturarNome));
        EXPECT_TRUE(Visivel(j.BtnImprimirComprovante));
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22) << "a new captcha after the query";
        EXPECT_TRUE(j.EditCaptcha->text().isEmpty());
        j.BtnCapturarNome->click();
    });
    EXPECT_TRUE(consulta.ConsultaFichaCPF_ACBr());
    // No box and no message may appear on the successful path; if one does, its text is printed
    // with the failure.
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    const TClienteConsultaCPF& c = *consulta.ACBrConsultaCPF;
    EXPECT_TRUE(c.Capturado);
    EXPECT_EQ(c.CPF, "11144477735");
    EXPECT_EQ(c.DataNascimento, "01/02/1980");
    EXPECT_EQ(c.Nome, "JOSÉ DA SILVA");
    EXPECT_EQ(c.DigitoVerificador, "00");
    EXPECT_EQ(c.EmissaoComprovante, "10:21:33 do dia 17/12/2026");
}

// A successful query alone must not count as a capture. The name is already on screen when
// reject() closes the dialog, yet Capturado has to stay false.
TEST_F(ConsultaCPFTest, ClosingWithoutCaptureLeavesTheCaptureOff)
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

// Three queries in one dialog: ABC1 succeeds and brings image 22, ABC1 again is refused and brings
// image 23, and ABC3 then succeeds. The refusal must also withdraw the first success, so the
// buttons hide and Sucesso turns false. A single message is expected, from the middle attempt.
TEST_F(ConsultaCPFTest, EachCaptchaServesOneAttempt)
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

// Leaves out one input per case and expects one box naming it, with the focus on the matching
// field both on opening and after the refused query.
TEST_F(ConsultaCPFTest, MissingCpfInputsAreAskedForBeforeAnyQuery)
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
        // Boxes from the previous case would otherwise be counted in the size check at the end of
        // the loop.
        Gravador().Limpa();
        TConsultaCPF_ACBr consulta;
        consulta.ACBrConsultaCPF->CPF = c.cpf;
        consulta.ACBrConsultaCPF->DataNascimento = c.data;
        AoMostrar<TCPF>([&](TCPF& j) {
            j.activateWindow();
            ASSERT_NE(j.focusWidget(), nullptr);
            EXPECT_EQ(j.focusWidget()->objectName(), c.foco) << "on opening";
            const int antes = LarguraCaptcha(j.ImgCaptcha);
            Consulta(j.EditCaptcha, j.ButtonBuscar, c.captcha);
            // Compares growth, not absolute widths: a missing CPF or date gives 21 - 21 = 0, no
            // new image, while an empty captcha gives 22 - 21 = 1, one renewal.
            EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha) - antes, c.larguraDepois - 21);
            EXPECT_FALSE(Visivel(j.BtnCapturarNome));
            QWidget* foco = j.focusWidget();
            ASSERT_NE(foco, nullptr);
            EXPECT_EQ(foco->objectName(), c.foco);
        });
        consulta.ConsultaFichaCPF_ACBr();
        ASSERT_EQ(Gravador().caixas.size(), 1);
        EXPECT_EQ(Gravador().caixas[0].texto, c.mensagem);
        EXPECT_TRUE(consulta.ACBrConsultaCPF->Nome.isEmpty());
    }
}

// A situation such as SUSPENSA is a successful answer with a warning, not a failure: the label
// goes into its alert state, one text is shown, and the capture button still works.
TEST_F(ConsultaCPFTest, ACpfSituationOtherThanRegularWarnsButCanStillBeCaptured)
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

// Both CPFs make the local page answer without a result. The dialog must give the specific reason,
// leave the name empty and fetch image 22 so that the user can try again.
TEST_F(ConsultaCPFTest, AnswersWithoutResultsAreFailuresWithTheirReason)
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

TEST_F(ConsultaCPFTest, AnUnreachableOrNonWebPageIsReportedAndNothingIsShown)
{
    QFile local(Pasta() + QStringLiteral("captcha/gerarCaptcha.asp"));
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
        // Must come before the dialog opens, since opening already requests the captcha.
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

// Starts a second server that speaks TLS with a certificate generated on the spot, which no
// authority vouches for. The dialog is opened and closed without a query, so the single message
// comes from the first captcha request.
TEST_F(ConsultaCPFTest, APageWhoseCertificateCannotBeVerifiedIsNotTrusted)
{
    const QString chave = Pasta() + QStringLiteral("chave.pem"), certificado = Pasta() + QStringLiteral("cert.pem");
    ASSERT_TRUE(ServidorLocal::GeraCertificado(chave, certificado));
    TServidorCepTeste https({QStringLiteral("--tls"), certificado, chave});
    ASSERT_GT(https.Porta(), 0);
    DefineLinks(QStringLiteral("https://127.0.0.1:%1/cpf/consultapublica.asp").arg(https.Porta()), QString());
    TConsultaCPF_ACBr consulta;
    AoMostrar<TCPF>([&](TCPF& j) { EXPECT_TRUE(j.ImgCaptcha->pixmap().isNull()); });
    consulta.ConsultaFichaCPF_ACBr();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Não foi possível acessar o site da Receita Federal."))
        << Gravador().mensagens[0].texto.toStdString();
    // The opening words are the same as for an unreachable host; the SSL detail shows that the
    // certificate was the cause.
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("SSL", Qt::CaseInsensitive))
        << Gravador().mensagens[0].texto.toStdString();
}

// Makes the shared local server the proxy and compares its own count of proxied requests before
// and after one query.
TEST_F(ConsultaCPFTest, TheQueriesGoThroughTheOfficesProxy)
{
    DMClient()->GravaConfiguracao("#CONFIG_INTERNET#", "PROXY", "SERVIDOR", "127.0.0.1");
    DMClient()->GravaConfiguracao("#CONFIG_INTERNET#", "PROXY", "PORTA", QString::number(s_Servidor->Porta()));
    // A host no name server knows: only the proxy can reach it.
    DefineLinks(QStringLiteral("http://receita.invalid/cpf/ConsultaPublica.asp"), QString());
    // Asks the server directly with its own network manager. A reply that is not the expected JSON
    // yields 0, so a broken counter shows up as a difference of 0 instead of 3.
    const auto contagem = [] {
        QNetworkAccessManager rede;
        const TRespostaHttp r = RequisicaoHttp::Executa(
            rede, QNetworkRequest(QUrl(s_Servidor->Base() + QStringLiteral("proxy/contagem"))), "GET", {}, 5000);
        return QJsonDocument::fromJson(r.corpo).object().value("proxy").toInt();
    };
    // The server is shared by the suite, so the count may not start at zero; only the difference
    // is compared.
    const int antes = contagem();
    TConsultaCPF_ACBr consulta;
    consulta.ACBrConsultaCPF->CPF = "11144477735";
    consulta.ACBrConsultaCPF->DataNascimento = "01/02/1980";
    AoMostrar<TCPF>([&](TCPF& j) { Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1"); });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_TRUE(consulta.ACBrConsultaCPF->Sucesso) << Textos().join("|").toStdString();
    EXPECT_EQ(contagem() - antes, 3) << "captcha, query and the renewed captcha";
}

// Queries first, because the print button is hidden until there is an answer, then reads the
// receipt while it is open. The number typed as 11144477735 must be printed as 111.444.777-35.
TEST_F(ConsultaCPFTest, TheCpfReceiptCarriesTheAnswer)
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
            // Reads the same name through the report definition, second row and first cell,
            // besides the memo checked above.
            EXPECT_EQ(f.Report.TextoFicha(0, f.Report.definicao.ficha->linhas[1][0]), "JOSÉ DA SILVA");
        });
        EXPECT_TRUE(Visivel(j.BtnCapturarNome)) << "the dialog stays as it was";
    });
    consulta.ConsultaFichaCPF_ACBr();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
}

// Replaces the receipt's class with a plain QWidget, so printing fails after a good query. The
// error must be reported once, and the dialog must keep its answer and its capture button.
TEST_F(ConsultaCPFTest, AReceiptThatCannotBeMadeEndsInTheUnexpectedErrorAndTheDialogStays)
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
    EXPECT_FALSE(consulta.ACBrConsultaCPF->Capturado);
}

}  // namespace
