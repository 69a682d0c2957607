// The death form's local lists over real files in the program's folder:
// the names offered and the rest filled from the entry of the name left,
// the three editors listing one name's entries and deleting the ticked ones,
// and a second workstation appending declarants while one is deleted here.
#include "death/listas/FrmManutencaoListas.h"
#include "tests/death/FormObitoTeste.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace {

class ManutencaoListasObito : public TTesteFormObito {
protected:
    void SetUp() override
    {
        TTesteFormObito::SetUp();
        Escreve("MEDICOS_CRM.txt", {"DR. ANA|CRM 1", "DR. ANA|CRM 2", "DR. BETO|CRM 3", "DR. ANA|CRM 1"});
        Escreve("LOCAL_OBITO.txt", {"HOSPITAL SÃO JOSÉ|RUA A|10|FUNDOS|CENTRO|11", "HOSPITAL SÃO JOSÉ|RUA B|20||VILA|10"});
        Escreve("DECLARANTES.txt",
                {"JOANA|67|33214567|5172093|SSP|MS|12345678900|52998224725|filha|RUA UM|MS|12345|001|MS|10/01/2000|"
                 "30/12/1899",
                 "PEDRO||||||||irmão|RUA DOIS||||||"});
        // The editors answer as the clerk's click: ticks set by the test, then the button.
        m_Modal = [this](QDialog& p_J) {
            auto* e = qobject_cast<TFrmManutencaoListaLocal*>(&p_J);
            if (!e)
                return int(QDialog::Rejected);
            e->FormShow();
            m_Listados.clear();
            for (int i = 0; i < e->ChkLstBx->count(); ++i) {
                m_Listados << e->ChkLstBx->item(i)->text();
                if (m_Marcar.contains(i))
                    e->ChkLstBx->item(i)->setCheckState(Qt::Checked);
            }
            (m_Excluir ? e->BtBtnExcluir : e->BtBtnFechar)->click();
            return e->result();
        };
    }
    QStringList m_Listados;
    QList<int> m_Marcar;
    bool m_Excluir = true;
};

TEST_F(ManutencaoListasObito, EditoresListamONomeExatoEExcluemOsMarcados)
{
    TFrmRegistroObito& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);

    // The messages of an empty name and of a name not offered.
    struct TAviso {
        QLineEdit* nome;
        void (TFrmRegistroObito::*botao)();
        const char *vazio, *ausente;
    };
    const TAviso avisos[] = {
        {f.QZ_TextEdit_NomeMedico, &TFrmRegistroObito::BtnManutencaoMedicosCRMClick, "Informe o nome do médico",
         "Médico ainda não está lista."},
        {f.QZ_TextEdit_NomeMedico2, &TFrmRegistroObito::BtnManutencaoMedicosCRM2Click,
         "Informe o nome do segundo médico", "Médico ainda não está lista."},
        {f.QZ_TextEdit_Estabelecimento, &TFrmRegistroObito::BtnManutEstabelecimentoClick,
         "Informe o Estabelecimento onde ocorreu o óbito.", "Estabelecimento ainda não está lista."},
        {f.QZ_TextEdit_NomeDeclarante, &TFrmRegistroObito::BtnManutDeclaranteClick, "Informe o Declarante.",
         "Declarante ainda não está lista."},
    };
    for (const TAviso& a : avisos) {
        for (const auto& [texto, mensagem] : {std::pair{"  ", a.vazio}, std::pair{"NINGUÉM", a.ausente}}) {
            a.nome->setText(QString::fromUtf8(texto));
            Gravador().Limpa();
            (f.*a.botao)();
            EXPECT_EQ(Mensagens(), QString::fromUtf8(mensagem));
        }
    }

    // A doctor's entries, one per CRM; a name in lower case is offered but the
    // editor lists only the exact name.
    f.QZ_TextEdit_NomeMedico->setText("dr. ana");
    m_Excluir = false;
    Gravador().Limpa();
    f.BtnManutencaoMedicosCRMClick();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().toStdString();
    EXPECT_TRUE(m_Listados.isEmpty());
    f.QZ_TextEdit_NomeMedico->setText("DR. ANA");
    f.BtnManutencaoMedicosCRMClick();
    EXPECT_EQ(m_Listados, QStringList({"DR. ANA CRM: CRM 1", "DR. ANA CRM: CRM 2", "DR. ANA CRM: CRM 1"}));
    // "Fechar" deletes nothing.
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt").size(), 4);
    // Nothing ticked: "Excluir" writes the file unchanged.
    m_Excluir = true;
    f.BtnManutencaoMedicosCRMClick();
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt"), QStringList({"DR. ANA|CRM 1", "DR. ANA|CRM 2", "DR. BETO|CRM 3", "DR. ANA|CRM 1"}));
    // The first "CRM 1" ticked: of the two identical entries the later one goes.
    m_Marcar = {0};
    f.QZ_TextEdit_NomeMedico2->setText("DR. ANA");
    f.BtnManutencaoMedicosCRM2Click();
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt"), QStringList({"DR. ANA|CRM 1", "DR. ANA|CRM 2", "DR. BETO|CRM 3"}));
    // Deleting "CRM 1" from the second doctor's editor: the first doctor's name
    // then fills the CRM of the reloaded list.
    m_Marcar = {0};
    f.BtnManutencaoMedicosCRM2Click();
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt"), QStringList({"DR. ANA|CRM 2", "DR. BETO|CRM 3"}));
    f.QZ_TextEdit_NomeMedico->setText("DR. ANA");
    f.QZ_TextEdit_CRMMedico->clear();
    f.NomeMedicoSaida(false);
    EXPECT_EQ(f.QZ_TextEdit_CRMMedico->text(), "CRM 2");
    // The second doctor's CRM, when empty, from the list; the first's stays.
    f.QZ_TextEdit_NomeMedico2->setText("DR. BETO");
    f.QZ_TextEdit_CRMMedico2->clear();
    f.NomeMedicoSaida(true);
    EXPECT_EQ(f.QZ_TextEdit_CRMMedico2->text(), "CRM 3");
    EXPECT_EQ(f.QZ_TextEdit_CRMMedico->text(), "CRM 2");

    // The places of one establishment, each with its address.
    f.QZ_TextEdit_Estabelecimento->setText("HOSPITAL SÃO JOSÉ");
    m_Marcar = {1};
    f.BtnManutEstabelecimentoClick();
    EXPECT_EQ(m_Listados, QStringList({"HOSPITAL SÃO JOSÉ - RUA A, 10 - FUNDOS - CENTRO (11)",
                                       "HOSPITAL SÃO JOSÉ - RUA B, 20 -  - VILA (10)"}));
    EXPECT_EQ(Arquivo("LOCAL_OBITO.txt").size(), 1);
    // Leaving the establishment with the address empty fills it from the list.
    f.QZ_TextEdit_EnderecoObito->clear();
    f.EstabelecimentoSaida();
    EXPECT_EQ(f.QZ_TextEdit_EnderecoObito->text(), "RUA A");
    EXPECT_EQ(f.QZ_TextEdit_ComplEndObito->text(), "FUNDOS");
    EXPECT_EQ(f.PnlPesquisaCidadeObito->PesquisaComboEdit->text(), "11");

    // A declarant without dates shows the zero date and is deleted by that text.
    f.QZ_TextEdit_NomeDeclarante->setText("PEDRO");
    m_Marcar = {0};
    f.BtnManutDeclaranteClick();
    EXPECT_EQ(m_Listados, QStringList({"PEDRO -  -  -  -  -  -  -  - irmão - RUA DOIS -  -  -  -  - 30/12/1899 - "
                                       "30/12/1899"}));
    ASSERT_EQ(Arquivo("DECLARANTES.txt").size(), 1);
    EXPECT_TRUE(Arquivo("DECLARANTES.txt")[0].startsWith("JOANA|"));
    // Leaving the declarant's name with its documents empty fills them all.
    f.QZ_TextEdit_NomeDeclarante->setText("joana");
    f.NomeDeclaranteSaida();
    EXPECT_EQ(f.QZ_TextEdit_NomeDeclarante->text(), "JOANA");
    EXPECT_EQ(f.QZ_ValidadorDoc_CPF_Declarante->Texto(), "52998224725");
    EXPECT_EQ(f.QZ_ComboSelecao_DECL_CTPS_UF->currentText(), "MS");
    EXPECT_EQ(f.QZ_DateEdit_Decl_ExpRG->Data().Data(), QDate(2000, 1, 10));
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

// A doctor saved with an empty CRM is appended but not loaded again.
TEST_F(ManutencaoListasObito, MedicoSemCRMEntraNoArquivoMasNaoECarregado)
{
    TListasLocais& listas = TDadosCartorioMemoria::GetInstance()->ListasLocais();
    listas.CarregaMedicos();
    listas.GravaMedicoCRM("DR. SEM CRM", "");
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt").last(), "DR. SEM CRM|");
    EXPECT_FALSE(listas.CarregaMedicos().contains("DR. SEM CRM"));
}

// Another workstation appends declarants while this one deletes one: the
// appended ones survive, the deleted one is gone.
TEST_F(ManutencaoListasObito, OutraEstacaoAcrescentaDeclarantesEnquantoOEditorExclui)
{
    TFrmRegistroObito& f = Abre();
    constexpr int novos = 40;
    QProcess outra;
    outra.start(QStringLiteral(AUXILIAR_LISTAS_EXE),
                {QStringLiteral("declarante"), PastaListas(), QStringLiteral("NOVO"), QString::number(novos)});
    ASSERT_TRUE(outra.waitForStarted());
    ASSERT_TRUE(outra.waitForReadyRead(60000));
    // The other workstation is writing: this one deletes PEDRO meanwhile.
    f.QZ_TextEdit_NomeDeclarante->setText("PEDRO");
    m_Marcar = {0};
    f.BtnManutDeclaranteClick();
    ASSERT_TRUE(outra.waitForFinished(120000));
    EXPECT_EQ(outra.exitCode(), 0) << outra.readAll().toStdString();
    const QStringList linhas = Arquivo("DECLARANTES.txt");
    QStringList nomes;
    for (const QString& l : linhas)
        nomes << l.section('|', 0, 0);
    EXPECT_FALSE(nomes.contains("PEDRO"));
    EXPECT_TRUE(nomes.contains("JOANA"));
    for (int i = 0; i < novos; ++i)
        EXPECT_TRUE(nomes.contains(QStringLiteral("NOVO-%1").arg(i))) << i;
    EXPECT_EQ(nomes.size(), novos + 1);
}

}  // namespace
