// The socio-affective parents in the program as main starts it: a clerk
// logged in through the real login window edits the parents of a stored
// birth entry through the dialog, whose city look-up runs on the program's
// own modules, and the save leaves the rows and her audit rows.
#include "birth/nascimento/FrmNascSocioafetivo.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/programa/ProgramaReal.h"

#include <QLabel>

namespace {

// Edits the socio-affective parents of a stored birth entry and follows the change down to the
// database. The test seeds an entry that has a father, logs a clerk in, adds a mother through the
// dialog and removes the father. The controls only hold the changes until the save, which gathers
// the statements for entry, removals and audit into one script and runs it at the end. The queries
// then look for the new row, the missing row and the audit text under the clerk's user number.
class SocioafetivoPrograma : public TProgramaReal {};

TEST_F(SocioafetivoPrograma, EscreventeIncluiERemovePaisComOsModulosDoProgramaEFicaAuditada)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (77, 'SANTA BÁRBARA D''OESTE', 'SP', '3545803')");
    CriaEscrevente();
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, "
        "DATAREGISTRO, DATADIGITADO, DATANASC, NOME, SEXO, NOMEMAE, DECLARANTE, ESTADOCIVILPAI, ESTADOCIVILMAE, "
        "TIPOGRAVIDEZ, AUTORIZADO, SITUACAOREGISTRO, TIPOREGISTRO, CODMATERNIDADE, CODCIDADE_3, CODESCREVENTE, "
        "CODLOCALIDADE, CODNATURALIDADE, TIPOINCLUSAO) VALUES (10, 1, 1, 'F', 1, '2026-12-10', '2026-12-10', "
        "'2026-12-01', 'ANA D''ÁVILA', 'F', 'JOANA D''ÁVILA', 'JOANA D''ÁVILA', '1', '1', 1, 'N', 'A', 'R', 1, 77, 1, "
        "1, 77, 'A')");
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, SEXO, NOME, ESTADOCIVIL, CODNASCIMENTO) "
        "VALUES (3, 'M', 'PAULO D''ÁVILA', '1', 10)");
    // The father's row was inserted with the key 3 by hand, so the generator is moved to match. A
    // draw with a step of one then yields 4 for the mother instead of a duplicate 3.
    Sql("SET GENERATOR CODNASCSOCIOAF_GEN TO 3");
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    // The audit queries at the end filter on user 5, so a different login would make them fail for
    // the wrong reason.
    ASSERT_EQ(TUsuarioLogado::UCIdUser, 5);

    QWidget pagina;
    auto* pais = new TPaisSocioafetivos(pagina);
    pais->Carrega(TCargaSocioafetivo::Alteracao, 10);
    EXPECT_EQ(pais->QZ_TextEdit_PaiSocioafetivo->text(), "PAULO D'ÁVILA");

    // The mother through the dialog, her city typed and looked up by the panel.
    QString cidade;
    // Must be in place before the button is clicked, because the dialog is answered from within
    // that click. A window of another type is rejected, which keeps the test from waiting on it.
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmNascSocioafetivo*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->QZ_TextEdit_Nome->setText("MARTA D'ÁVILA");
        d->PnlPesquisaCidade->PesquisaComboEdit->setText("77");
        d->PnlPesquisaCidade->PesquisaCodigo();
        // Read before the confirmation, while the dialog and its panel are certain to exist.
        cidade = d->PnlPesquisaCidade->PesquisaStaticText->text();
        d->BtnConfirmar->click();
        return d->result();
    };
    pais->BtnCadastrarMaeSocioafetiva->click();
    m_Outros = nullptr;
    EXPECT_EQ(cidade.toStdString(), "SANTA BÁRBARA D'OESTE - SP");
    EXPECT_EQ(pais->QZ_TextEdit_MaeSocioafetiva->text(), "MARTA D'ÁVILA");
    // Set before the click, so a question raised by the removal already has its yes.
    Gravador().Responde(RESP_SIM);
    pais->BtnExcluirPaiSocioafetivo->click();

    // The save as the birth form runs it, in one script.
    auto entrada = TNascimentoCTR::CarregaObjeto("10");
    std::unique_ptr<TNascimentoCTR> copia;
    // The copy has to be taken before the parents are put into the entry: the update receives both
    // the changed object and its former state.
    TModel::CopyObject(*entrada, copia);
    TModel::InicializaScript();
    pais->ParaEntrada(*entrada);
    // The order matters: each call must succeed before the next one runs, and the script reaches
    // the database only after the last part was built. A failure in between leaves the tables
    // untouched.
    const bool gravou = TModel::Atualizar(*entrada, copia.get()) && pais->GeraScriptExclusao(10) &&
                        pais->GeraLogAuditoria(10) && TModel::GravaScriptNoBanco();
    // Stands before the assertion, since a failed one returns at once and would skip it.
    entrada->EsvaziaPaisSocioafetivos();
    ASSERT_TRUE(gravou) << Textos().join("|").toStdString();

    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASC_SOCIOAFETIVO WHERE CODNASCSOCIOAF = 3").toInt(), 0);
    // The mother's key is drawn during the save, so her row is found by entry and sex.
    EXPECT_EQ(Escalar("SELECT NOME FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = 10 AND SEXO = 'F'").toString(),
              "MARTA D'ÁVILA");
    EXPECT_EQ(Escalar("SELECT CODCIDADE FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = 10 AND SEXO = 'F'").toInt(), 77);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE APELIDO_AUDITORIA = 'SOCIOAFETIVO' AND UCIDUSER = 5 "
                      "AND OPERACAO = 'INCLUSÃO' AND INFORMACAO STARTING WITH 'MÃE SOCIOAFETIVA:MARTA'")
                  .toInt(),
              1);
    // The cast turns the column into plain text of at most 200 characters. The whole text is
    // compared, including the line break and both the full name and the login of the clerk.
    EXPECT_EQ(Escalar("SELECT CAST(INFORMACAO AS VARCHAR(200)) FROM UC_AUDITORIA WHERE OPERACAO = 'EXCLUSÃO' AND "
                      "UCIDUSER = 5")
                  .toString()
                  .toStdString(),
              "EXCLUSÃO DE PAI SOCIOAFETIVO: PAULO D'ÁVILA\r\nPELO USUÁRIO LOGADO = MARIA DA SILVA (MARIA)");
}

}  // namespace
