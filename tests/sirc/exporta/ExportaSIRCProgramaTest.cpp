// The SIRC export opened from the ribbon through the program's wiring, on
// births with long names, sending to a SOAP peer of the test's own.
#include "core/base/Datas.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/Embaralha.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "sirc/exporta/FrmExportaSIRCRegistro.h"
#include "sirc/exporta/FrmProcessandoTarefas.h"
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/sirc/servico/PeerSoap.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

namespace C = CatalogoConfiguracoes;

// Runs against the whole program and not the driver alone; the settings are stored as the program
// reads them, and the dialogs are answered by a handler that the test installs.
class ExportaSIRCPrograma : public TProgramaReal {
protected:
    // The flag is static and would outlive this test, so it is taken back before the base closes
    // the program.
    void TearDown() override
    {
        TInfoConexao::ChaveCriptografiaDefinida = false;
        TProgramaReal::TearDown();
    }
    static void Grava(const TItemConfiguracao& p_Item, const QString& p_Valor)
    {
        std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(p_Item, p_Valor, 0, QString()));
        ASSERT_TRUE(TConfiguracaoCTR::GravaConfiguracoes(linhas));
    }
};

TEST_F(ExportaSIRCPrograma, TheRibbonActionOpensTheFormAndItSendsAndStampsTheProposedPeriod)
{
    CartorioDaSede();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // The installation's key, which scrambles the stored passwords.
    TInfoConexao::ChaveCriptografia = 195;
    TInfoConexao::ChaveCriptografiaDefinida = true;
    // One answer serves both the validation and the sending: a single section that says "true".
    PeerSoap::TPeerSoap peer(PeerSoap::TModoPeer::Resultado,
                             "<resultadoInclusaoRegistroCivil><operacaoSucesso>true</operacaoSucesso>"
                             "</resultadoInclusaoRegistroCivil>");
    Grava(C::SIRC_ENDERECO, peer.Endereco());
    Grava(C::SIRC_NAMESPACE, PeerSoap::NS);
    Grava(C::SIRC_SENHA_VALIDACAO, CodificaTexto("v4lida", TInfoConexao::ChaveTextosGuardados()));
    QDate inicio, fim;
    // Fills both dates by reference. The births are registered on the last day, which falls within
    // the period that the form proposes.
    PeriodoDecendioAnterior(DataServidor::Valor().Data(), inicio, fim);
    // The first arg() replaces all three places of %1, the code, the name and the order number,
    // and the second one puts the date in %2. The births start with ALTERADO_SIRC as 'N', which
    // the last check expects to find changed.
    for (int i = 1; i <= 3; ++i)
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, NOMEPAI, SEXO, "
                           "DATAREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, SITUACAOREGISTRO, "
                           "TIPOREGISTRO, ALTERADO_SIRC) VALUES (%1, 1, 'ANA MARIA %1 DE ALBUQUERQUE CAVALCANTI "
                           "BRAGANÇA E ORLEANS', 'MARIA JOSÉ DE ALBUQUERQUE CAVALCANTI BRAGANÇA E ORLEANS NETA', "
                           "'JOSÉ PEDRO DE ALCÂNTARA FRANCISCO ANTÔNIO DE BOURBON E SILVA', 'F', '%2', 1, 2, %1, 'A', "
                           "'R', 'N')")
                .arg(i)
                .arg(fim.toString(Qt::ISODate)));
    // Answers the dialogs that the program opens, and must be in place before the export starts.
    // The credentials dialog is filled in and confirmed through its own button, so its checks run;
    // any other dialog is rejected.
    m_Outros = [](QDialog& p_Janela) {
        auto* d = dynamic_cast<TFrmUsuarioSenhaSIRC*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        // Lets the dialog be laid out and painted before it is photographed.
        QApplication::processEvents();
        Foto(*d, "sirc_credenciais");
        d->QZ_ValidadorDoc_CPF->DefineTexto("11144477735");
        d->QZ_TextEdit_Senha->setText("s3nh@");
        d->findChild<QPushButton*>("BtnOK")->click();
        return d->result();
    };
    Gravador().Limpa();
    auto* form = dynamic_cast<TFrmExportaSIRCRegistro*>(AbreAba("ActnExportaSIRCRegistro"));
    // The cast gives null when another form, or none, was opened, and everything below uses the
    // pointer.
    ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
    form->cxButtonProcessar->click();
    QApplication::processEvents();
    Foto(*Principal().window(), "exporta_sirc_registro");
    EXPECT_EQ(form->Totais[0]->text(), "3");
    ASSERT_TRUE(form->BtBtnExportaXML_SIRC->isEnabled());
    // The progress form photographed while the validation waits.
    peer.atrasoMs = 400;
    bool fotografada = false;
    // Set before the click, which returns only when the export has ended. It fires at 200 ms,
    // while the peer holds its answer for 400, so the progress form should still be open; the
    // pointer is tested in case it is not.
    QTimer::singleShot(200, [&] {
        if (form->Processamento()) {
            Foto(*form->Processamento(), "sirc_processando");
            fotografada = form->Processamento()->isVisible();
        }
    });
    form->BtBtnExportaXML_SIRC->click();
    QApplication::processEvents();
    EXPECT_TRUE(fotografada);
    // Exactly these two messages in this order: the transmission is reported first, and then the
    // update of the sending control.
    EXPECT_EQ(Textos(), (QStringList{"Arquivo transmitido com sucesso.",
                                     "Controle de envio ao SIRC atualizado com sucesso."}));
    ASSERT_EQ(peer.pedidos.size(), 2u);
    EXPECT_EQ(peer.pedidos[1].operacao, "enviarMovimentoNascimento");
    EXPECT_EQ(peer.pedidos[1].cns, "63107");
    // The CPF typed in the dialog must arrive as the user of the second call, the sending.
    EXPECT_EQ(peer.pedidos[1].usuario, "11144477735");
    // The third birth's long name has to arrive whole, not cut short.
    EXPECT_TRUE(peer.pedidos[1].conteudo.contains("ANA MARIA 3 DE ALBUQUERQUE CAVALCANTI BRAGANÇA E ORLEANS"));
    // All three births must carry both the mark and the date, compared with the database's own
    // current date.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE ALTERADO_SIRC = 'S' AND ENVIADO_SIRC = CURRENT_DATE").toInt(),
              3);
}

}  // namespace
