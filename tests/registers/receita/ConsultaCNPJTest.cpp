/*
 * Drives the CNPJ query dialog from opening to captured answer, and checks what it shows and what
 * it hands back. Each test first gives AoMostrar a function to run while the dialog is open, and
 * only then opens it with a call that returns when the dialog is done. Inside that function the
 * test types the captcha, starts the query and reads the fields; after the call it checks the
 * client object or the widget's properties. The order matters, because the opening call blocks and
 * nothing could be registered after it. The last test treats the CPF dialog in the same way.
 */
#include "tests/registers/receita/ConsultaReceitaTeste.h"

namespace {

class ConsultaCNPJTest : public TConsultaReceitaTeste {};

TEST_F(ConsultaCNPJTest, TheSiteLinkTakesTheOfficesAddressAndLightsUpUnderTheMouse)
{
    TConsultaCNPJ_ACBr consulta;
    // The function captures local variables by reference. This holds because it runs during the
    // opening call at the end of the test, while those variables still exist.
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        TLinkSiteReceita* link = j.LblLinkReceita;
        EXPECT_EQ(link->text(), "Clique aqui para acessar o site da Receita Federal");
        // The link is built from the address of the test server, so it follows the configured base
        // and is not a fixed site.
        EXPECT_EQ(link->Endereco, s_Servidor->Base() + "cnpj/cnpjreva_solicitacao.asp");
        QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Events sent this way are handled before the call returns, so the new look can be checked
        // on the next line without a real mouse or an event loop.
        QApplication::sendEvent(link, &entra);
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        QEvent sai(QEvent::Leave);
        QApplication::sendEvent(link, &sai);
        EXPECT_FALSE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
        // A widget's focusWidget gives the child that last asked for focus, so this works even
        // when the window is not the active one.
        EXPECT_EQ(j.focusWidget(), j.EditCNPJ) << "without a CNPJ the focus starts there";
    });
    consulta.ConsultaFichaCNPJ_ACBr();
}

TEST_F(ConsultaCNPJTest, ACapturedCnpjAnswerFillsTheDialogAndReachesTheClient)
{
    TConsultaCNPJ_ACBr consulta;
    // The number has to be set before the dialog opens; it goes in as bare digits and appears with
    // its punctuation.
    consulta.ACBrConsultaCNPJ->CNPJ = "11222333000181";
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        EXPECT_EQ(j.windowTitle(), "Consulta de CNPJ");
        EXPECT_EQ(j.EditCNPJ->text(), "11.222.333/0001-81");
        EXPECT_FALSE(Visivel(j.CheckRemoverEspacosDuplos));
        EXPECT_FALSE(j.CheckRemoverEspacosDuplos->isChecked());
        // The picture's width tells one captcha from the next: 21 on opening, and 22 after the
        // single query below.
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 21);
        // Enter in the captcha runs the query.
        j.EditCaptcha->setText("ABC1");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The whole query runs inside this call, so the fields can be read straight afterwards.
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
        ASSERT_EQ(j.ListCNAE2->count(), 2);
        EXPECT_EQ(j.ListCNAE2->item(1)->text(), "56.11-2-03 - Lanchonetes");
        EXPECT_FALSE(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao));
        EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22);
        // The capture button appears only once a query has succeeded. Checking it first stops the
        // test here rather than clicking a hidden button.
        ASSERT_TRUE(Visivel(j.BtnCapturarDados));
        j.BtnCapturarDados->click();
    });
    consulta.ConsultaFichaCNPJ_ACBr();
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    // The client object belongs to the consulta and outlives the dialog. The values below were not
    // among the fields checked on screen, so they show that the answer is handed over beyond
    // those.
    const TClienteConsultaCNPJ& c = *consulta.ACBrConsultaCNPJ;
    EXPECT_TRUE(c.Capturado);
    EXPECT_EQ(c.NaturezaJuridica, "206-2 - Sociedade Empresária Limitada");
    EXPECT_EQ(c.EndEletronico, "contato@bompao.com.br");
    EXPECT_EQ(c.Telefone, "(11) 3333-4444");
    EXPECT_EQ(c.DataSituacao, "05/03/2001");
}

TEST_F(ConsultaCNPJTest, CnpjQueriesThatShowAWarningOrARefusal)
{
    // The sucesso flag stands for both the capture button and the alert on the company's
    // situation. One flag is enough because the single successful case is also the one that raises
    // a warning; a successful case without a warning would need a second flag.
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
            EXPECT_EQ(PecasConsultaReceita::SituacaoEmAlerta(j.LblSituacao), c.sucesso);
            // The width reaches 22 even for the empty captcha, so a query refused with a message
            // also brings a new picture.
            EXPECT_EQ(LarguraCaptcha(j.ImgCaptcha), 22) << "every query renews the captcha";
        });
        consulta.ConsultaFichaCNPJ_ACBr();
        EXPECT_EQ(Textos(), c.textos);
        // The first case succeeds but nobody clicks the capture button, so a shown answer alone
        // does not count as captured.
        EXPECT_FALSE(consulta.ACBrConsultaCNPJ->Capturado);
    }
}

TEST_F(ConsultaCNPJTest, TheCnpjReceiptCarriesTheAnswer)
{
    TConsultaCNPJ_ACBr consulta;
    consulta.ACBrConsultaCNPJ->CNPJ = "11222333000181";
    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        // The receipt is opened from its button while the query dialog is still showing, and is
        // found by its form name.
        LeComprovante("frmPreviewConsultaCNPJ_ACBr", j.BtnImprimirComprovante, [](TfrmPreviewConsultaReceita& f) {
            EXPECT_EQ(Tag(&f), 100);
            EXPECT_EQ(f.Memo("MmCNPJ_Numero"), "11.222.333/0001-81");
            EXPECT_EQ(f.Memo("MmCNPJ_Tipo"), "MATRIZ");
            EXPECT_EQ(f.Memo("MmCNPJ_NomeEmpresarial"), "PADARIA BOM PAO LTDA");
            EXPECT_EQ(f.Memo("MmCNPJ_LogradouroMunicipio"), "SAO PAULO");
            EXPECT_EQ(f.Memo("MmCNPJ_SituacaoCadastral"), "ATIVA");
            // Date and time change with each run, so only the fixed words between them are
            // compared.
            EXPECT_TRUE(f.Memo("MmCNPJ_DataHora").contains(" do dia "));
            // The total guards the fields not checked by name: one added or lost changes the
            // count.
            EXPECT_EQ(f.Memos().size(), 19);
        });
    });
    consulta.ConsultaFichaCNPJ_ACBr();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
}

TEST_F(ConsultaCNPJTest, DialogsMadeByTheirClassNamesQueryOnTheirOwnAndAnswerThroughProperties)
{
    // Registration comes first, because both dialogs below are created from nothing but the text
    // of their class names.
    RegistraConsultasReceita();
    AoMostrar<TCPF>([&](TCPF& j) {
        EXPECT_EQ(j.QZ_ValidadorDocCPF->Texto(), "11144477735");
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        j.BtnCapturarNome->click();
    });
    // The test owns the widget and keeps it after the modal call, since the answers are read from
    // its properties once it has closed.
    std::unique_ptr<QWidget> cpf(CriaFormularioPorClasse(QStringLiteral("TFrmConsultaCPF_ACBr")));
    cpf->setProperty("CPF", QStringLiteral("11144477735"));
    cpf->setProperty("DataNascimento", QStringLiteral("01/02/1980"));
    // Starting from false means that the true read afterwards can only come from the capture
    // click.
    cpf->setProperty("Capturar", false);
    MostraModal(cpf.get());
    EXPECT_TRUE(cpf->property("Capturar").toBool());
    EXPECT_EQ(cpf->property("CPF").toString(), "11144477735");
    EXPECT_EQ(cpf->property("Nome").toString(), "JOSÉ DA SILVA");
    EXPECT_EQ(cpf->property("DataNascimento").toString(), "01/02/1980");

    AoMostrar<TCNPJ>([&](TCNPJ& j) {
        Consulta(j.EditCaptcha, j.ButtonBuscar, "ABC1");
        j.BtnCapturarDados->click();
    });
    std::unique_ptr<QWidget> cnpj(CriaFormularioPorClasse(QStringLiteral("TFrmConsultaCNPJ_ACBr")));
    cnpj->setProperty("CNPJ", QStringLiteral("11222333000181"));
    MostraModal(cnpj.get());
    EXPECT_TRUE(cnpj->property("Capturar").toBool());
    // The CNPJ property returns bare digits, as it was given, while the CEP keeps the punctuation
    // of the answer. An empty Complemento is an expected value too.
    const std::pair<const char*, const char*> esperados[] = {
        {"CNPJ", "11222333000181"}, {"RazaoSocial", "PADARIA BOM PAO LTDA"}, {"Logradouro", "R DAS FLORES"},
        {"Numero", "123"},          {"Complemento", ""},                     {"Bairro", "CENTRO"},
        {"CEP", "01.001-000"},      {"Cidade", "SAO PAULO"},                 {"UF", "SP"},
    };
    for (const auto& [nome, valor] : esperados)
        EXPECT_EQ(cnpj->property(nome).toString(), QString::fromUtf8(valor)) << nome;
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
}

}  // namespace
