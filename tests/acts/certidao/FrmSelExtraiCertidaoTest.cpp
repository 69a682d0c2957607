/*
 * Drives the dialog that chooses who signs a certificate: which clerk it proposes, what it hands
 * back to the caller and when it refuses to go on. The tests seed clerks, set the public gv_
 * fields, show the dialog, click its buttons and read the gv_ results. The proposal depends on
 * three process-wide values, the last signer, the user's code and the office's default clerk, so
 * the fixture clears them around each test.
 */
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "core/state/UsuarioLogado.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Seeds three clerks who may sign and one who may not, and starts with no remembered signer, user
// or default.
class FrmSelExtraiCertidaoTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        // Each clerk has two titles, and gv_TipoCargo decides which is used. The first has hyphens
        // in both name and titles, to catch code that would cut the displayed text at a hyphen.
        const char* escreventes[] = {
            "(1, 'MARIA-JOSÉ SILVA', 'A', 'S', 'Tabeliã-Substituta', 'Oficiala - Substituta')",
            "(2, 'CARLOS', 'A', 'S', 'Escrevente', 'Escrevente Autorizado')",
            "(3, 'PAULO', 'A', 'S', 'Tabelião', 'Oficial')",
            "(4, 'AUXILIAR', 'A', 'N', 'Auxiliar', 'Auxiliar')",
        };
        for (const char* e : escreventes)
            Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
                               "VALUES ") +
                QString::fromUtf8(e));
        // The dialog writes this static when a document is generated, so a value from another test
        // would change the proposal.
        TFrmSelExtraiCertidao::UltimoEscreventeAssina = 0;
        TUsuarioLogado::CodigoDUXOR.clear();
        TCartorio::CodEscreventePadrao = 0;
    }
    void TearDown() override
    {
        TFrmSelExtraiCertidao::UltimoEscreventeAssina = 0;
        TUsuarioLogado::CodigoDUXOR.clear();
        TCartorio::CodEscreventePadrao = 0;
        TTesteAtosComBanco::TearDown();
    }
    // The item's data is the clerk's code; the initial item carries -1.
    static int Selecionado(const TFrmSelExtraiCertidao& f) { return f.CmbBxEscreventeAssina->currentData().toInt(); }
};

// The order is last signer, then the user's own code, then the office's default. A code that is
// not in the list is passed over: user 4 may not sign, so default 1 is proposed. With 99, "ABC"
// and 0 nothing matches and the initial item stays.
TEST_F(FrmSelExtraiCertidaoTest, EscreventeProposto)
{
    struct Caso {
        const char* nome;
        int ultimo;
        const char* codigoUsuario;
        int padrao;
        int proposto;  // -1: the first item
    } casos[] = {
        {"o último que assinou", 2, "3", 3, 2},
        {"o escrevente do usuário", 0, "3", 2, 3},
        {"usuário que não é escrevente: o padrão do cartório", 0, "", 2, 2},
        {"código do usuário sem escrevente ativo", 0, "4", 1, 1},
        {"nenhum código da lista", 99, "ABC", 0, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The three values are set before the dialog is built, since it works out its proposal
        // from them.
        TFrmSelExtraiCertidao::UltimoEscreventeAssina = c.ultimo;
        TUsuarioLogado::CodigoDUXOR = QString::fromLatin1(c.codigoUsuario);
        TCartorio::CodEscreventePadrao = c.padrao;
        TFrmSelExtraiCertidao f;
        f.show();
        EXPECT_EQ(f.CmbBxEscreventeAssina->count(), 4);  // the initial item and the three who sign
        EXPECT_EQ(f.CmbBxEscreventeFirma->currentIndex(), 0);
        EXPECT_FALSE(f.QZ_ComboSelecao_Modelo->isVisible());
        EXPECT_EQ(Selecionado(f), c.proposto);
    }
}

// Generates two documents in a row, with a different kind of title each time, and checks that the
// second dialog proposes the first one's signer.
TEST_F(FrmSelExtraiCertidaoTest, NomeComHifenInteiroEOSegundoDocumentoPropoeOPrimeiroEscrevente)
{
    {
        TFrmSelExtraiCertidao f;
        // The kind of title is chosen before the dialog is shown; for clerk 1 it selects "Oficiala
        // - Substituta".
        f.gv_TipoCargo = tcRegistroCivil;
        f.show();
        f.CmbBxEscreventeAssina->setCurrentIndex(f.CmbBxEscreventeAssina->findData(1));
        f.CmbBxEscreventeFirma->setCurrentIndex(f.CmbBxEscreventeFirma->findData(2));
        f.BtnGerarDocumento->click();
        EXPECT_TRUE(f.gv_Liberado);
        EXPECT_EQ(f.gv_EscreventeAssina, QStringLiteral("MARIA-JOSÉ SILVA"));
        EXPECT_EQ(f.gv_CargoEscreventeAssina, QStringLiteral("Oficiala - Substituta"));
        EXPECT_EQ(f.gv_EscreventeFirma, QStringLiteral("CARLOS"));
        EXPECT_EQ(f.gv_CargoEscreventeFirma, QStringLiteral("Escrevente Autorizado"));
        // Name and title are joined by " - ", which also occurs inside this title, so the name
        // could not be recovered reliably by splitting the text.
        EXPECT_EQ(f.CmbBxEscreventeAssina->currentText(), QStringLiteral("MARIA-JOSÉ SILVA - Oficiala - Substituta"));
    }
    TFrmSelExtraiCertidao segundo;
    segundo.gv_TipoCargo = tcTabelionato;
    segundo.show();
    // The first dialog is already destroyed; clerk 1 is proposed through the static
    // UltimoEscreventeAssina.
    EXPECT_EQ(Selecionado(segundo), 1);
    segundo.BtnGerarDocumento->click();
    // Same clerk, other title: the kind of title belongs to the dialog and is not remembered with
    // the signer.
    EXPECT_EQ(segundo.gv_CargoEscreventeAssina, QStringLiteral("Tabeliã-Substituta"));
    // The second combo was left on its initial item, which is accepted and gives empty texts.
    EXPECT_TRUE(segundo.gv_EscreventeFirma.isEmpty());
    EXPECT_TRUE(segundo.gv_CargoEscreventeFirma.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// A missing signer or model gives one message and leaves the dialog open and not released, so the
// same instance can serve both cases.
TEST_F(FrmSelExtraiCertidaoTest, VerificacoesMantemODialogoAberto)
{
    TFrmSelExtraiCertidao f;
    // Needed for the model selector to appear; the first test shows it hidden by default.
    f.gv_MostrarModelo = true;
    f.QZ_ComboSelecao_Modelo->DefineValues({QStringLiteral("0 | <Selecione o modelo>"), QStringLiteral("1 | Inteiro Teor")});
    f.show();
    EXPECT_TRUE(f.QZ_ComboSelecao_Modelo->isVisible());
    struct Caso {
        int escrevente;
        int modelo;
        const char* mensagem;
    } casos[] = {{0, 1, "Selecione o escrevente que assina o documento."},
                 {2, 0, "Selecione o modelo do documento."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Gravador().Limpa();
        // No item carries code 0, so findData answers -1 and the combo is left without a
        // selection, which must be refused as well.
        f.CmbBxEscreventeAssina->setCurrentIndex(f.CmbBxEscreventeAssina->findData(c.escrevente));
        f.QZ_ComboSelecao_Modelo->setCurrentIndex(c.modelo);
        f.BtnGerarDocumento->click();
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(f.gv_Liberado);
        EXPECT_TRUE(f.isVisible());
    }
    f.BtnFechar->click();
    EXPECT_FALSE(f.gv_Liberado);
    EXPECT_FALSE(f.isVisible());
    // Neither the refused attempts nor closing the dialog may change the signer proposed next
    // time.
    EXPECT_EQ(TFrmSelExtraiCertidao::UltimoEscreventeAssina, 0);
}

}  // namespace
