// The death archive-typing form driven by object name on a fresh database:
// index lines and second-copy entries typed as the clerk types them, the
// rows read back on a connection of their own, and the registry numbers
// read field by field.
#include "core/widgets/BotaoNavegacao.h"
#include "livroe/acervo/FrmDigitarAcervoObito.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/livroe/acervo/MatriculaTeste.h"
#include "tests/livroe/acervo/RotaCampos.h"
#include "tests/death/ObitoTeste.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class AcervoObito : public TTesteObito {
protected:
    void SetUp() override
    {
        TTesteObito::SetUp();
        Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (1, 'MUNICIPAL', 10)");
        TInfoEmpresa::CodCidade = 10;
        Gravador().Limpa();
    }
    void TearDown() override
    {
        m_Form.reset();
        QApplication::processEvents();
        TInfoEmpresa::CodCidade = 0;
        TTesteObito::TearDown();
    }

    TFrmDigitarAcervoObito& Abre()
    {
        m_Form = std::make_unique<TFrmDigitarAcervoObito>();
        m_Form->show();
        m_Form->activateWindow();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // The index as it stands on the paper book.
    static void Indice(TFrmDigitarAcervoObito& f, int p_Livro, int p_Folha, int p_Termo, const QString& p_Nome,
                       const QString& p_Natimorto = "N")
    {
        f.QZ_ValidadorNum_Livro->setText(QString::number(p_Livro));
        f.QZ_ValidadorNum_Folha->setText(QString::number(p_Folha));
        f.QZ_ValidadorNum_Termo->setText(QString::number(p_Termo));
        f.QZ_ComboSelecao_Natimorto->SetTexto(p_Natimorto, 0);
        f.QZ_DateEdit_DataRegistro->DefineData(Data(1987, 6, 3));
        f.QZ_DateEdit_DataObito->DefineData(Data(1987, 6, 1));
        f.QZ_TextEdit_Nome->setText(p_Nome);
        f.QZ_TextEdit_Mae_Nome->setText("ROSA DE JESUS");
    }
    int Contagem() const { return Escalar("SELECT COUNT(*) FROM OBITO").toInt(); }
    int UltimoCodigo() const { return Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt(); }

    std::unique_ptr<TFrmDigitarAcervoObito> m_Form;
};

// An index line of a death and one of a stillbirth: kind 4 and 5, the
// archive's classification, "N" for the missing doctor and declarant, and
// a form back at its defaults for the next entry.
TEST_F(AcervoObito, IndexLinesOfADeathAndAStillbirthAreStoredWithTheirBookKind)
{
    const struct {
        const char* natimorto;
        const char* tipo;
        const char* gestacao;
    } casos[] = {{"N", "4", "9"}, {"S", "5", "3"}};
    TFrmDigitarAcervoObito& f = Abre();
    int termo = 40;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.natimorto);
        Indice(f, 12, 34, ++termo, "JOSÉ D'ÁVILA", c.natimorto);
        f.QZ_ComboSelecao_DurGestacao->SetTexto(c.gestacao, 6);
        f.QZ_HoraEdit_HoraObito->setText("  :  ");
        f.QZ_ComboSelecao_CTPS_UF->SetTexto("MS", 0);
        f.QZ_DateEdit_EmissaoCTPS->DefineData(Data(1970, 1, 2));
        f.QZ_DateEdit_Decl_ExpRG->DefineData(Data(1971, 2, 3));
        Gravador().Limpa();
        f.BtnGravar->click();
        ASSERT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
        EXPECT_EQ(Gravador().mensagens[0].numero, 15);
        const int codigo = UltimoCodigo();
        EXPECT_EQ(Linha(codigo, "NATIMORTO, TIPOREGISTRO, TIPOINCLUSAO, SITUACAOREGISTRO, AUTORIZADO, CODESCREVENTE, "
                                "NOMEMEDICO, DECLARANTE, PERIODOGESTACAO, CERT_IMP, CREMADO, GEMEO, GRUPO_SANG, "
                                "LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, CODLOCALIDADE, CODCIDADE_2, "
                                "CODCEMITERIO, HORAOBITO, NOME"),
                  QString("%1|I|M|A|N|2|N|N|%2|S|N|1|NI|12|34|F|%3|1|10|1|<nulo>|JOSÉ D'ÁVILA")
                      .arg(c.natimorto, c.natimorto == QLatin1String("S") ? c.gestacao : "9")
                      .arg(termo));
        EXPECT_EQ(Linha(codigo, "CAST(DATADIGITADO AS DATE)"), Hoje().Data().toString("yyyy-MM-dd"));
        ConfereMatricula(Linha(codigo, "MATRICULA"), "063107", "1987", c.tipo, 12, 34, termo);
        // Back at the defaults: nothing typed reaches the next entry.
        EXPECT_EQ(f.QZ_ValidadorNum_Livro->GetValueAsInteger(), 0);
        EXPECT_TRUE(f.QZ_TextEdit_Nome->text().isEmpty());
        EXPECT_TRUE(f.QZ_DateEdit_EmissaoCTPS->Data().Vazia());
        EXPECT_TRUE(f.QZ_DateEdit_Decl_ExpRG->Data().Vazia());
        EXPECT_EQ(f.QZ_ComboSelecao_Natimorto->GetSigla(), "N");
        EXPECT_EQ(f.QZ_ComboSelecao_DurGestacao->GetSigla(), "9");
        EXPECT_EQ(f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->text(), "1");
        EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
    }
    EXPECT_EQ(Contagem(), 2);
}

// A cause of death makes the entry a second copy: it needs its doctor and
// its declarant, and nothing is written until both are given.
TEST_F(AcervoObito, ASecondCopyEntryIsRefusedUntilDoctorAndDeclarantAreGiven)
{
    TFrmDigitarAcervoObito& f = Abre();
    Indice(f, 3, 7, 21, "MARIA DAS DORES");
    f.MmCausaObito->setPlainText("PNEUMONIA");
    f.QZ_HoraEdit_HoraObito->setText("07:45");
    f.BtnGravar->click();
    EXPECT_EQ(Textos(), QStringList{"Informe o nome do Médico."});
    f.QZ_TextEdit_NomeMedico->setText("DR. CARLOS PEREIRA");
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(Textos(), QStringList{"Informe o nome do Declarante."});
    EXPECT_EQ(Contagem(), 0);
    // The screen kept everything.
    EXPECT_EQ(f.MmCausaObito->toPlainText(), "PNEUMONIA");
    f.QZ_TextEdit_NomeDeclarante->setText("JOÃO DAS DORES");
    Gravador().Limpa();
    f.BtnGravar->click();
    ASSERT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
    EXPECT_EQ(Linha(UltimoCodigo(), "TIPOREGISTRO, NOMEMEDICO, CRMMEDICO, DECLARANTE, CAUSAMORTE, HORAOBITO").split('|'),
              QString("S|DR. CARLOS PEREIRA| |JOÃO DAS DORES|PNEUMONIA|07:45:00.000").split('|'));
}

// Each refusal before the probes, with nothing asked and nothing written.
TEST_F(AcervoObito, AnIncompleteIndexIsRefusedBeforeAnyProbe)
{
    GravaObito(9, 1, "N", 3, 7, "F", 21, "JÁ REGISTRADO");
    const struct {
        const char* caso;
        std::function<void(TFrmDigitarAcervoObito&)> muda;
        const char* mensagem;
    } casos[] = {
        {"book 0", [](TFrmDigitarAcervoObito& f) { f.QZ_ValidadorNum_Livro->setText("0"); },
         "Informe o número do Livro."},
        {"page 0", [](TFrmDigitarAcervoObito& f) { f.QZ_ValidadorNum_Folha->clear(); }, "Informe o número da Folha."},
        {"term 0", [](TFrmDigitarAcervoObito& f) { f.QZ_ValidadorNum_Termo->setText("0"); },
         "Informe o número do Termo."},
        {"no registration date", [](TFrmDigitarAcervoObito& f) { f.QZ_DateEdit_DataRegistro->DefineData(TDateTime()); },
         "Informe a data de Registro."},
        {"a locality that is none", [](TFrmDigitarAcervoObito& f) {
             f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("77");
         },
         "Informe a Localidade de Registro."},
    };
    TFrmDigitarAcervoObito& f = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Indice(f, 3, 7, 21, "OUTRO NOME");
        f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("1");
        c.muda(f);
        Gravador().Limpa();
        f.BtnGravar->click();
        EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Contagem(), 1);
        EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "OUTRO NOME");
    }
    // "Validar" checks the same index and writes nothing. (The locality
    // refused holds the focus: a code of nobody left there would open the
    // look-up's search window.)
    f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("1");
    Indice(f, 0, 7, 21, "OUTRO NOME");
    Gravador().Limpa();
    f.BtnValidar->click();
    EXPECT_EQ(Textos(), QStringList{"Informe o número do Livro."});
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
}

// The locality: emptied it is the office's own, in the row and in the
// number; another registry locality gives its own office code and year.
TEST_F(AcervoObito, TheRegistryLocalityGivesTheOfficeCodeOfTheNumber)
{
    const struct {
        const char* digitado;
        int localidade;
        const char* serventia;
    } casos[] = {{"", 1, "063107"}, {"3", 3, "063220"}};
    TFrmDigitarAcervoObito& f = Abre();
    int termo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Indice(f, 5, 6, ++termo, "ANTÔNIO");
        f.PnlPesquisaLocalidadeRegistro->MostraDados(QString::fromLatin1(c.digitado));
        f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText(QString::fromLatin1(c.digitado));
        f.PnlPesquisaCidadeObito->MostraDados(QString());
        Gravador().Limpa();
        f.BtnGravar->click();
        ASSERT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
        const int codigo = UltimoCodigo();
        EXPECT_EQ(Linha(codigo, "CODLOCALIDADE, CODCIDADE_2"), QString("%1|10").arg(c.localidade));
        ConfereMatricula(Linha(codigo, "MATRICULA"), QString::fromLatin1(c.serventia), "1987", "4", 5, 6, termo);
        EXPECT_EQ(Linha(codigo, "SUBSTRING(MATRICULA FROM 1 FOR 6)"), QString::fromLatin1(c.serventia));
    }
}

// A term already held asks; "Não" stores nothing, "Sim" stores the archive
// entry beside the registered one. A whole numbering held is refused.
TEST_F(AcervoObito, ARepeatedTermAsksAndARepeatedNumberingIsRefused)
{
    GravaObito(9, 1, "N", 3, 7, "F", 21, "JÁ REGISTRADO");
    TFrmDigitarAcervoObito& f = Abre();
    Indice(f, 3, 8, 21, "DO ACERVO");
    f.BtnGravar->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Textos()[0].endsWith("Gravar assim mesmo?")) << Textos()[0].toStdString();
    EXPECT_EQ(Gravador().mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_2);
    EXPECT_EQ(Contagem(), 1);
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    f.BtnGravar->click();
    ASSERT_EQ(Textos().value(1), "Dados gravados com sucesso!");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO WHERE ORDEMOBITO = 21 AND TIPOREGISTRO = 'I'").toInt(), 1);
    // The same book, page, side and term as the registered entry: refused whatever the answer.
    Indice(f, 3, 7, 21, "DE NOVO");
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    Gravador().Responde(RESP_SIM);
    f.BtnGravar->click();
    EXPECT_TRUE(Textos().join("|").contains("Registro com esta numeração já consta")) << Textos().join("|").toStdString();
    EXPECT_EQ(Contagem(), 2);
    // A stillbirth of that numbering is a book of its own.
    Indice(f, 3, 7, 21, "NATIMORTO", "S");
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
}

// A presented marriage certificate of an office without CNS asks the
// supervisor's release 0042: refused, nothing is written and the screen
// keeps the entry; granted, the entry is stored.
TEST_F(AcervoObito, AMarriageCertificateOfAnOfficeWithoutCnsAsksItsRelease)
{
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(42, "S", "C", "N");
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (8, 'SEM CNS', 10, '  ', 'RUA UM', '1', 'CENTRO')");
    bool concede = false;
    int janelas = 0;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        ++janelas;
        if (!concede) {
            j.reject();
            return j.result();
        }
        for (int i = 0; i < j.ChkLBItens->count(); ++i)
            j.ChkLBItens->item(i)->setCheckState(Qt::Checked);
        j.EdtSupervisor->setText("CIVIL");
        j.EdtSenha->setText("senha");
        j.BtBtnLiberarTransacao->click();
        return j.result();
    };
    TFrmDigitarAcervoObito& f = Abre();
    Indice(f, 3, 7, 21, "FULANO DE TAL");
    f.QZ_ComboSelecao_CertIdent->SetTexto("C", 3);
    f.PnlPesquisaCartorioCertidao->PesquisaComboEdit->setText("8");
    f.BtnGravar->click();
    EXPECT_EQ(janelas, 1);
    EXPECT_EQ(Contagem(), 0);
    EXPECT_EQ(Pedidos().value(0).left(4), "0042");
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "FULANO DE TAL");
    concede = true;
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(janelas, 2);
    EXPECT_EQ(Textos().value(Textos().size() - 1), "Dados gravados com sucesso!");
    EXPECT_EQ(Linha(UltimoCodigo(), "TIPOCERTIDAO, CODCARTORIO"), "C|8");
    // A birth certificate of that office asks nothing (but the page held, answered).
    Indice(f, 3, 8, 22, "BELTRANO");
    f.QZ_ComboSelecao_CertIdent->SetTexto("N", 3);
    f.PnlPesquisaCartorioCertidao->PesquisaComboEdit->setText("8");
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(janelas, 2);
    EXPECT_EQ(Contagem(), 2);
}

// Leaving a field by Enter/Tab or Shift+Tab brings the page of the next
// field to the front and gives it the focus.
TEST_F(AcervoObito, LeavingAFieldGoesToTheNextFieldOfItsRoute)
{
    TFrmDigitarAcervoObito& f = Abre();
    struct TCaso {
        QWidget* sai;
        bool avante;
        QWidget* campo;
    };
    QWidget* natuMae = f.PnlPesquisaNatuMae->PesquisaComboEdit;
    QWidget* funeraria = f.PnlPesquisaFuneraria->PesquisaComboEdit;
    const TCaso casos[] = {
        {f.QZ_TextEdit_Pai_Nome, true, f.QZ_DateEdit_DataNascimento},
        {f.QZ_TextEdit_Pai_Nome, false, f.QZ_TextEdit_Mae_Nome},
        {f.QZ_TextEdit_NomeConjuge, true, f.QZ_TextEdit_Pai_Profissao},
        {natuMae, true, f.QZ_ComboSelecao_TipoBeneficio},
        {f.QZ_ComboSelecao_TipoBeneficio, false, natuMae},
        {f.PnlValidadorRG->TextEditRG(), true, f.QZ_TextEdit_IdadeFalecido},
        {funeraria, true, f.QZ_TextEdit_NomeDeclarante},
        {f.QZ_TextEdit_NomeDeclarante, false, funeraria},
        {f.Testemunha2.Endereco, true, f.MemoObs},
        {f.QZ_ComboSelecao_DeixouBens, false, f.MemoObs},
        {f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit, true, f.QZ_ValidadorNum_Livro},
    };
    int i = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(SaiDoCampo(f, c.sai, c.avante, f.BtnCancelar), c.campo) << c.campo->objectName().toStdString();
        EXPECT_TRUE(c.campo->isVisible()) << c.campo->objectName().toStdString();
    }
}

// "Cancelar" asks first; "Não" keeps what was typed, "Sim" clears it.
TEST_F(AcervoObito, CancelAsksAndOnlyYesClears)
{
    TFrmDigitarAcervoObito& f = Abre();
    Indice(f, 3, 7, 21, "FULANO");
    Gravador().Responde(RESP_NAO);
    f.BtnCancelar->click();
    EXPECT_EQ(Textos(), QStringList{"Cancelar digitação do Acervo de Óbito?"});
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "FULANO");
    Gravador().Responde(RESP_SIM);
    f.BtnCancelar->click();
    EXPECT_TRUE(f.QZ_TextEdit_Nome->text().isEmpty());
    EXPECT_EQ(f.QZ_ValidadorNum_Livro->GetValueAsInteger(), 0);
    EXPECT_EQ(Contagem(), 0);
}

}  // namespace
