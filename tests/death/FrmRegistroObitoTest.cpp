// The death register form under the offscreen platform on a real database,
// driven by its widgets' names: a death and a stillbirth saved end to end
// with their registry numbers, acts and list entries; an alteration
// rebuilding the number without an act; the field rules; the registration
// date and the seal stock stopping a save or a new entry; the annotation
// right.
#include "death/registro/CtrlTelaObito.h"
#include "death/registro/FrmRegistroObito.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/death/FormObitoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// The alias adds nothing to the fixture; it gives these tests their own suite name. The base
// prepares eight seals in status 'D', act 217 and full rights before each test, and closes the
// form afterwards.
class FrmRegistroObito : public TTesteFormObito {};

// The steps build on one another: the stillbirth is typed with the same doctor, place and
// declarant that the death has just put in the lists, and the alterations at the end reload the
// two entries saved here. A step cannot be moved or dropped without changing the counts and terms
// expected later.
TEST_F(FrmRegistroObito, ObitoENatimortoGravadosComMatriculaAtoEListasEAlteracaoSoRefazAMatricula)
{
    TFrmRegistroObito& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Registro de Óbito");
    f.ActnIncluir->trigger();
    // The operation is asserted, not just expected, because the fields are only worth filling once
    // the form is in inclusion; the recorded messages are printed to show why it refused.
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    // A new entry starts as a death: gestation "Ignorado" and closed, no stillbirth group, no locality tab.
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "1");
    EXPECT_EQ(f.QZ_ComboSelecao_DurGestacao->GetSigla(), "9");
    EXPECT_FALSE(f.QZ_ComboSelecao_DurGestacao->isEnabled());
    EXPECT_TRUE(f.GBDadosGemeoNatirmorto->isHidden());
    EXPECT_FALSE(f.PgCntrlIdent->isTabVisible(f.PgCntrlIdent->indexOf(f.TbShtLocalidade)));
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());
    Preenche(f, "JOSÉ D'ÁVILA");
    // Clearing the recorder makes the message checks further down speak of this save alone.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int obito = Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt();
    // The row comes back as one string with its columns joined by "|" in the order asked. "DR.
    // PAULO" shows that the second doctor is stored in the entry even though the local list leaves
    // him out.
    EXPECT_EQ(Linha(obito, "NOME, NATIMORTO, LIVROOBITO, ORDEMOBITO, CODCIDADE_2, CODCEMITERIO, TIPOINCLUSAO, "
                           "CERT_IMP, AUTORIZADO, NOMEMEDICO2"),
              "JOSÉ D'ÁVILA|N|1|1|10|5|A|S|N|DR. PAULO");
    const QString matricula = Linha(obito, "MATRICULA");
    // The size is asserted first because the kind of book is read by position: mid(14, 1) is the
    // fifteenth character, "4" for this death and "5" for the stillbirth below.
    ASSERT_EQ(matricula.size(), 32) << matricula.toStdString();
    EXPECT_EQ(matricula.mid(14, 1), "4") << matricula.toStdString();
    // Act 217 with one seal of the stock and the deceased as its one party.
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_EQ(Conta("SELECT T.CODIGO_ATO FROM ATOS_MOVIMENTO M JOIN ATOS_TJ T ON T.ID_ATO = M.ID_ATO"), 217);
    EXPECT_EQ(Escalar("SELECT LIST(NOME) FROM ATOS_PARTES").toString(), "JOSÉ D'ÁVILA");
    // All eight seals began as 'D', so the one that has left that status is the seal this act
    // used. Its number is read from the stock and then looked for in the message, which ties the
    // text shown to the clerk to the row actually changed.
    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    EXPECT_TRUE(Mensagens().contains("Ato gerado com sucesso\r\nSelo utilizado: " + selo)) << Mensagens().toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'OBITO'"), 1);
    // The grid was not reloaded by the test, so this record is there because the save itself
    // brought it to the search page.
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    // The lists learnt the first doctor, the place and the declarant; never the second doctor.
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt"), QStringList{"DR. CARLOS PEREIRA|CRM-MS 1234"});
    // The last part, 10, is the code of the city of death, shown by code in Preenche; the parts
    // before it are the typed establishment, street, number, complement and district.
    EXPECT_EQ(Arquivo("LOCAL_OBITO.txt"), QStringList{"HOSPITAL REGIONAL|AV. MATO GROSSO|500|BLOCO B|CENTRO|10"});
    // The count is asserted before the line is indexed, since an empty list has no element 0. Only
    // the beginning is compared: the name and the area code.
    ASSERT_EQ(Arquivo("DECLARANTES.txt").size(), 1);
    EXPECT_TRUE(Arquivo("DECLARANTES.txt")[0].startsWith("MARIA DA SILVA|67|"));

    // A stillbirth: the stillbirth book's own numbering, kind 5, the mother as the party.
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    // The inclusion opens as a death, and the death book already holds term 1, so 2 is offered.
    // Choosing "S" in the box below moves to the stillbirth book, still empty, and the term drops
    // to 1.
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "2");
    Preenche(f, "NATIMORTO DE ROSA");
    f.QZ_ComboSelecao_Natimorto->SetTexto("S", 0);
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "1");
    EXPECT_TRUE(f.QZ_ComboSelecao_DurGestacao->isEnabled());
    EXPECT_FALSE(f.GBDadosGemeoNatirmorto->isHidden());
    // The gestation opened at "9"; another code is chosen so that the 5 read back from the row can
    // only come from this choice.
    f.QZ_ComboSelecao_DurGestacao->SetTexto("5", 0);
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int natimorto = Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt();
    EXPECT_EQ(Linha(natimorto, "NATIMORTO, LIVROOBITO, ORDEMOBITO, PERIODOGESTACAO"), "S|1|1|5");
    EXPECT_EQ(Linha(natimorto, "MATRICULA").mid(14, 1), "5");
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 2);
    // The party is read from the newest act, because the death's act is still in the table. The
    // name is built from the mother's field and not from the "NATIMORTO DE ROSA" typed as the
    // deceased.
    EXPECT_EQ(Escalar("SELECT NOME FROM ATOS_PARTES WHERE ID_MOVIMENTO = (SELECT MAX(ID_MOVIMENTO) FROM "
                      "ATOS_MOVIMENTO)")
                  .toString(),
              "NATIMORTO: ROSA D'ÁVILA");
    // The same doctor, place and declarant are not written twice.
    EXPECT_EQ(Arquivo("MEDICOS_CRM.txt").size(), 1);
    EXPECT_EQ(Arquivo("LOCAL_OBITO.txt").size(), 1);
    EXPECT_EQ(Arquivo("DECLARANTES.txt").size(), 1);

    // An alteration of the death: the number rebuilt, no act; loading never renumbers.
    Sql(QStringLiteral("UPDATE OBITO SET MATRICULA = NULL WHERE CODOBITO = %1").arg(obito));
    // The stored number was just emptied by SQL, so finding the old value again after the save
    // proves it was rebuilt and not merely kept. The reload is needed for the form to see that
    // change in the row.
    ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TObitoCTR::Especie("N"), obito));
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
    EXPECT_TRUE(f.PgCntrlIdent->isTabVisible(f.PgCntrlIdent->indexOf(f.TbShtLocalidade)));
    // A renumbering on load would show here: the death book's next term is 2, while the entry's
    // own is 1.
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "1");
    EXPECT_EQ(f.QZ_TextEdit_NomeMedico2->text(), "DR. PAULO");
    // The mother's name is changed to prove that the alteration reaches the row; the registry
    // number expected afterwards is the same one, since her name takes no part in it.
    f.QZ_TextEdit_Mae_Nome->setText("ROSA SOUZA");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Linha(obito, "NOMEMAE, MATRICULA"), "ROSA SOUZA|" + matricula);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 2);
    EXPECT_FALSE(Mensagens().contains("Ato gerado")) << Mensagens().toStdString();
    // A stillbirth loaded for alteration keeps its numbering; changing its box renumbers nothing.
    ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TObitoCTR::Especie("S"), natimorto));
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.QZ_ComboSelecao_Natimorto->GetSigla(), "S");
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "1");
    // With term 1 already taken in the death book, a renumbering would give 2; the 1 expected
    // below therefore shows that the box leaves a loaded entry alone.
    f.QZ_ComboSelecao_Natimorto->SetTexto("N", 0);
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "1");
    // The answer is given before the trigger, because a question raised by the cancel is answered
    // while the trigger is still running.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

// Renumbering on the stillbirth box: only during an inclusion numbered by the server.
TEST_F(FrmRegistroObito, CaixaNatimortoRenumeraSoNaInclusaoSemNumeracaoManual)
{
    // Two deaths with terms 1 and 2 and one stillbirth with term 1 leave different next terms, 3
    // and 2, so the number shown tells which book it was taken from.
    GravaObito(90, 1, "N", 1, 1, "F", 1, "ANTERIOR");
    GravaObito(91, 1, "N", 1, 1, "F", 2, "ANTERIOR 2");
    GravaObito(92, 1, "S", 1, 1, "F", 1, "NATIMORTO ANTERIOR");
    TFrmRegistroObito& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    // One step on the same open form: the box's new value, whether manual numbering is ticked, and
    // the term shown afterwards.
    struct TCaso {
        const char* natimorto;
        bool manual;
        const char* termo;
    };
    // The order matters, as each step starts from the one before. The form opens with 3; "S" gives
    // 2 and "N" gives 3 again. With the manual tick, "S" keeps 3 where the stillbirth book would
    // give 2. Unticked, "N" ends on 3.
    const TCaso casos[] = {{"S", false, "2"}, {"N", false, "3"}, {"S", true, "3"}, {"N", false, "3"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.natimorto) + (c.manual ? " manual" : ""));
        // The tick is set before the box, because the box's change is what decides whether to
        // renumber and it must find the tick already in place.
        f.ActnNumeracaoManual->setChecked(c.manual);
        EXPECT_EQ(f.GrpBxLivroFolhaTermo->isEnabled(), c.manual);
        f.QZ_ComboSelecao_Natimorto->SetTexto(c.natimorto, 0);
        EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), c.termo);
    }
}

// The age of the deceased in whole minutes, days, months stepped from the
// step before, and years; nothing without both dates.
TEST_F(FrmRegistroObito, IdadeDoFalecido)
{
    // The calculation works on the widgets it is handed, so a bare parent is enough and no form is
    // opened. The parent owns the two widgets and deletes them when the test ends.
    QWidget tela;
    auto* idade = new QLineEdit(&tela);
    auto* unidade = new TQZ_ComboSelecao(&tela);
    // Each item is "code | text"; GetSigla gives back the code, which is what the cases compare.
    unidade->DefineValues({"A | Ano(s)", "D | Dia(s)", "H | Hora(s)", "M | Mes(es)", "I | Minuto(s)"});
    // Times are passed as the text of their fields; "  :  " is the time left blank, with just the
    // separator of the mask.
    struct TCaso {
        QDate nascimento, obito;
        const char *horaNasc, *horaObito, *idade, *unidade;
    };
    const QDate d(2020, 5, 10);
    // From 22:30 to 01:15 the next day is 02:45, still hours; a full 24 hours becomes 1 day.
    // Months go step by step: 31 January leads to 29 February and then to 29 March, so 30 March
    // counts 2 and 28 March counts 1. Counted straight from the 31st, the second month would end
    // on 31 March and 30 March would give 1. A year less one day stays at 11 months.
    const TCaso casos[] = {
        {d, d, "10:00", "10:40", "00:40", "I"},
        {d, d, "10:00", "12:30", "02:30", "H"},
        {d, d.addDays(1), "22:30", "01:15", "02:45", "H"},
        {d, d.addDays(1), "22:10", "01:20", "03:10", "H"},
        {d, d.addDays(1), "23:50", "00:20", "00:30", "I"},
        {d, d.addDays(1), "10:00", "10:00", "1", "D"},
        {QDate(2020, 1, 31), QDate(2020, 3, 30), "  :  ", "  :  ", "2", "M"},
        {QDate(2020, 1, 31), QDate(2020, 3, 28), "  :  ", "  :  ", "1", "M"},
        {QDate(2000, 3, 10), QDate(2001, 3, 9), "  :  ", "  :  ", "11", "M"},
        {QDate(2000, 3, 10), QDate(2001, 3, 10), "  :  ", "  :  ", "1", "A"},
        {QDate(1950, 4, 2), QDate(2026, 4, 1), "  :  ", "  :  ", "75", "A"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nascimento.toString().toStdString() + " " + c.horaNasc + " -> " +
                     c.obito.toString().toStdString() + " " + c.horaObito);
        // Both widgets are emptied so that a call that writes nothing cannot pass on the result of
        // the case before.
        idade->clear();
        unidade->setCurrentIndex(-1);
        CalculaIdadeFalecido(c.horaNasc, c.horaObito, idade, TDateTime::DeData(c.nascimento),
                             TDateTime::DeData(c.obito), unidade);
        EXPECT_EQ(idade->text(), c.idade);
        EXPECT_EQ(unidade->GetSigla(), c.unidade);
    }
    // These values act as markers: the two calls, one without the birth date and one without the
    // date of death, must leave 7 and "A" as they were.
    idade->setText("7");
    unidade->SetTexto("A", 0);
    CalculaIdadeFalecido("10:00", "11:00", idade, TDateTime(), TDateTime::DeData(d), unidade);
    CalculaIdadeFalecido("10:00", "11:00", idade, TDateTime::DeData(d), TDateTime(), unidade);
    EXPECT_EQ(idade->text(), "7");
    EXPECT_EQ(unidade->GetSigla(), "A");
}

// A stored entry whose codes are in none of the boxes' items: each box
// shows its fallback item, or no choice where the fallback lies past its end.
TEST_F(FrmRegistroObito, CaixasComCodigoDesconhecidoMostramOItemDeReserva)
{
    // The entry is saved with ordinary values first and the unknown codes are then written by SQL,
    // so the save's own rules have no part in this test.
    auto o = Preenchida("FULANO", "N", 1, 1, 1);
    ASSERT_TRUE(Grava(*o));
    const int cod = Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt();
    Sql(QStringLiteral("UPDATE OBITO SET SEXO = 'X', ESTADOCIVILFALECIDO = '8', ESTADOCIVILPAI = '7', "
                       "ESTADOCIVILMAE = '7', TIPOCERTIDAO = 'X', PERIODOGESTACAO = '0', UDVIDA = 'Z', "
                       "DEIXOUBENS = 'X', RACA_COR = '7', NATUREZAOBITO = '7', LOCALFALECIMENTO = '7', "
                       "BENEF_APOSENT = 'X', GRUPO_SANG = 'XX', FRENTEVERSO = 'X' WHERE CODOBITO = %1")
            .arg(cod));
    TFrmRegistroObito& f = Abre();
    ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TObitoCTR::Especie("N"), cod));
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
    // Each box is paired with the text it must show; an empty text stands for no choice. A stored
    // sex of 'X', for example, shows "Masculino", while a parent's marital status of '7' shows
    // nothing.
    const std::pair<TQZ_ComboSelecao*, const char*> casos[] = {
        {f.QZ_ComboSelecao_Sexo, "Masculino"},
        {f.QZ_ComboSelecao_EstadoCivil, "Ignorado"},
        {f.QZ_ComboSelecao_EstadoCivPai, ""},
        {f.QZ_ComboSelecao_EstadoCivMae, ""},
        {f.QZ_ComboSelecao_CertIdent, ""},
        {f.QZ_ComboSelecao_DurGestacao, "Ignorado"},
        {f.QZ_ComboSelecao_UnidadeVida, "Dia(s)"},
        {f.QZ_ComboSelecao_DeixouBens, "Ignorado"},
        {f.QZ_ComboSelecao_RacaCor, "Branca"},
        {f.QZ_ComboSelecao_NaturezaObito, "Natural"},
        {f.QZ_ComboSelecao_LocalFalecimento, "Hospital"},
        {f.QZ_ComboSelecao_TipoBeneficio, "Aposentado"},
        {f.QZ_ComboSelecao_GrupoSang, "Não Informado"},
        {f.QZ_ComboSelecao_FrenteVerso, "Frente"},
    };
    for (const auto& [caixa, texto] : casos)
        EXPECT_EQ(caixa->currentText(), QString::fromUtf8(texto)) << caixa->objectName().toStdString();
    // Leaving by cancel writes none of the fallback choices into the row.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

// The benefit, certificate and kind-of-place rules; the unidentified-person box.
TEST_F(FrmRegistroObito, RegrasDoBeneficioDaCertidaoEDoLocal)
{
    // The entry starts with certificate type "C" and all the certificate fields filled, so that
    // the later changes of type have something to close and to clear.
    auto o = Preenchida("FULANO", "N", 1, 1, 1);
    o->DESCONHECIDO = "S";
    o->TIPOCERTIDAO = "C";
    o->CERTIDAOLIVRO = "B-0012";
    o->CERTIDAOFOLHA = "034";
    o->CERTIDAOTERMO = "0001234";
    o->DATA_CASAMENTO_CRC = Data(1980, 6, 1);
    ASSERT_TRUE(Grava(*o));
    const int cod = Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt();
    TFrmRegistroObito& f = Abre();
    ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TObitoCTR::Especie("N"), cod));
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
    EXPECT_TRUE(f.QZ_CheckBox_PessoaDesconhecida->isChecked());
    EXPECT_TRUE(f.GrpBxDadosCertidao->isEnabled());
    EXPECT_EQ(f.QZ_MaskEdit_LivroCertidao->text(), "B-0012");
    EXPECT_TRUE(f.QZ_DateEdit_DataCasamento->isEnabled());
    EXPECT_EQ(f.QZ_DateEdit_DataCasamento->Data().Data(), QDate(1980, 6, 1));
    // "N" closes and empties only the marriage date, while "I" below closes the whole certificate
    // group and clears the book as well.
    f.QZ_ComboSelecao_CertIdent->SetTexto("N", 0);
    EXPECT_FALSE(f.QZ_DateEdit_DataCasamento->isEnabled());
    EXPECT_TRUE(f.QZ_DateEdit_DataCasamento->Data().Vazia());
    f.QZ_ComboSelecao_CertIdent->SetTexto("I", 0);
    EXPECT_FALSE(f.GrpBxDadosCertidao->isEnabled());
    // The mask keeps its hyphen even with nothing typed, as in "B-0012", so the hyphen and the
    // blanks are taken out before the field is judged empty.
    EXPECT_TRUE(f.QZ_MaskEdit_LivroCertidao->text().remove('-').trimmed().isEmpty());
    f.QZ_ValidadorDoc_NB_INSS->DefineTexto("1234567890");
    // "N" closes the third benefit field but does not erase the number typed in the first; "P"
    // opens it again.
    f.QZ_ComboSelecao_TipoBeneficio->SetTexto("N", 0);
    EXPECT_FALSE(f.QZ_ValidadorDoc_NB_INSS3->isEnabled());
    EXPECT_EQ(f.QZ_ValidadorDoc_NB_INSS->Texto(), "1234567890");
    f.QZ_ComboSelecao_TipoBeneficio->SetTexto("P", 0);
    EXPECT_TRUE(f.QZ_ValidadorDoc_NB_INSS3->isEnabled());
    // Codes "3" and "9" close the establishment and erase it, "2" and "1" open it and keep the
    // text. The closed cases run first, so "2" also proves that the field opens again.
    for (const auto& [codigo, aberto] : {std::pair{"3", false}, std::pair{"9", false}, std::pair{"2", true},
                                         std::pair{"1", true}}) {
        // The text is put back in each round, even into a closed field, because otherwise the
        // erasing by "9" could not be told from the erasing by "3".
        f.QZ_TextEdit_Estabelecimento->setText("HOSPITAL");
        f.QZ_ComboSelecao_LocalFalecimento->SetTexto(codigo, 0);
        EXPECT_EQ(f.QZ_TextEdit_Estabelecimento->isEnabled(), aberto) << codigo;
        EXPECT_EQ(f.QZ_TextEdit_Estabelecimento->text().isEmpty(), !aberto) << codigo;
    }
    // Saved unchanged, the unidentified person stays "S".
    f.QZ_ComboSelecao_CertIdent->SetTexto("C", 0);
    // Type "C" was chosen again just before, so the save runs with the certificate type the entry
    // began with, though not with its cleared fields.
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Linha(cod, "DESCONHECIDO, TIPOINCLUSAO"), "S|A");
}

// TIPOINCLUSAO: an inclusion numbered by hand stores "M"; altering it sets "A" again.
TEST_F(FrmRegistroObito, NumeracaoManualGravaMEAlteracaoVoltaParaA)
{
    // The name and password created here are the ones typed into the release dialog below; both
    // places must change together.
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(10, "S", "C", "N");
    // This takes the place of the clerk when a modal dialog opens during the save, and its return
    // value is the dialog's result. It is installed before the form is used, so that no dialog is
    // left waiting for an answer.
    m_Modal = [](QDialog& p_J) {
        // The cast gives null for a dialog of another class, which is then refused, so an
        // unexpected dialog cannot pass for an authorization.
        auto* j = qobject_cast<TFrmLiberarTransacao*>(&p_J);
        if (!j)
            return int(QDialog::Rejected);
        j->show();
        // The pending items are ticked before the button is pressed, since the release is asked
        // for the ticked ones.
        for (int i = 0; i < j->ChkLBItens->count(); ++i)
            j->ChkLBItens->item(i)->setCheckState(Qt::Checked);
        j->EdtSupervisor->setText("CIVIL");
        j->EdtSenha->setText("senha");
        j->BtBtnLiberarTransacao->click();
        return j->result();
    };
    TFrmRegistroObito& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    Preenche(f, "MANUAL");
    // Ticking manual numbering comes before the three numbers are typed, because it is what opens
    // the book, page and term group.
    f.ActnNumeracaoManual->setChecked(true);
    f.QZ_ValidadorNum_Livro->setText("1");
    f.QZ_ValidadorNum_Folha->setText("1");
    f.QZ_ValidadorNum_Termo->setText("1");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int cod = Escalar("SELECT MAX(CODOBITO) FROM OBITO").toInt();
    EXPECT_EQ(Linha(cod, "TIPOINCLUSAO, ORDEMOBITO"), "M|1");
    // The tick is gone once the page changed.
    EXPECT_FALSE(f.ActnNumeracaoManual->isChecked());
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    // Nothing was changed in the fields; saving the alteration is by itself enough to turn the
    // stored "M" into "A".
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Linha(cod, "TIPOINCLUSAO"), "A");
}

// A registration date after the server's today stops the save at its exit;
// without "IGB" seals no new entry starts; a cancelled entry is not altered.
TEST_F(FrmRegistroObito, DataDeRegistroFuturaSemSeloEEntradaCancelada)
{
    TFrmRegistroObito& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    Preenche(f, "FUTURO");
    f.QZ_DateEdit_DataRegistro->DefineData(Hoje() + 1);
    // The flag is lowered first so that finding it raised after the call can only be the work of
    // this exit check.
    f.gv_AbortarGravar = false;
    Gravador().Limpa();
    EXPECT_FALSE(f.DataRegistroSaida());
    EXPECT_TRUE(f.gv_AbortarGravar);
    EXPECT_FALSE(Mensagens().isEmpty());
    // The exit the save's start causes stops it.
    f.PgCntrlDadosPessoais->setCurrentWidget(f.TbShtDadosPessoais);
    // The page is brought forward first because a widget on a hidden tab does not take the focus.
    // The events are then processed so that the field really holds it, and the save has an exit to
    // cause.
    f.QZ_DateEdit_DataRegistro->setFocus();
    QApplication::processEvents();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM OBITO"), 0);
    // The stopped save leaves the form in inclusion with what was typed, so the clerk can correct
    // the date and go on.
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "FUTURO");
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();

    // The stock is checked again at "Gravar": used up meanwhile, nothing is saved.
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    Preenche(f, "SEM SELO");
    // The stock is emptied after the inclusion has started, when its opening check has already
    // passed; only the check made by the save can stop it now.
    Sql("UPDATE SELO_ESTOQUE SET STATUS = 'U'");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM OBITO"), 0);
    EXPECT_TRUE(Mensagens().contains("Estoque de selo IGB = 0")) << Mensagens().toStdString();
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
    Gravador().Limpa();
    // With the stock still empty the inclusion is refused at once: the form stays in consultation
    // and the message must be the first one recorded since the clearing.
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_TRUE(Mensagens().startsWith("Estoque de selo IGB = 0\r\nNão será possível fazer o Registro."))
        << Mensagens().toStdString();

    GravaObito(95, 1, "N", 1, 1, "F", 1, "CANCELADO");
    Sql("UPDATE OBITO SET SITUACAOREGISTRO = 'C' WHERE CODOBITO = 95");
    // The cancellation was written by SQL, so the grid has to be reloaded before the row's colour
    // and the refusal to alter can follow it.
    ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TObitoCTR::Especie("N"), 95));
    // Listed in red.
    EXPECT_EQ(f.cxGrdConsulta->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    Gravador().Limpa();
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta);
    // The recorded texts are joined with " | ", so an exact match also proves that this was the
    // only message.
    EXPECT_EQ(Mensagens(), "Registro cancelado.\rAlteração não permitida.");
}

// The annotation only on the search page, and only with the main window's
// death-annotation action enabled.
TEST_F(FrmRegistroObito, AverbacaoSegueODireitoDaJanelaPrincipal)
{
    for (bool direito : {true, false}) {
        SCOPED_TRACE(direito);
        QWidget principal;
        auto* gerente = new QObject(&principal);
        gerente->setObjectName("ActnMngrPrincipal");
        auto* averba = new QAction(gerente);
        averba->setObjectName("ActnAverbaObito");
        averba->setEnabled(direito);
        TFrmRegistroObito& f = Abre();
        EXPECT_EQ(f.ActnAverbacao->isEnabled(), direito);
        f.ActnIncluir->trigger();
        ASSERT_EQ(f.go_Operacao, opInclusao);
        EXPECT_FALSE(f.ActnAverbacao->isEnabled());
        EXPECT_TRUE(f.ActnNumeracaoManual->isEnabled());
        Gravador().Responde(RESP_SIM);
        f.ActnCancelar->trigger();
        // Back on the search page the action must return to the right given by the main window,
        // not simply be enabled again.
        EXPECT_EQ(f.ActnAverbacao->isEnabled(), direito);
        EXPECT_FALSE(f.ActnNumeracaoManual->isEnabled());
        Fecha();
    }
}

}  // namespace

namespace {

// Leaving a field by Enter/Tab or by Shift+Tab: the tab and field it goes
// to; the memos move on with Enter in any mode.
TEST_F(FrmRegistroObito, TeclasDeSaidaLevamAPaginaEAoCampoDaTabela)
{
    TFrmRegistroObito& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    // The field being left, the way of leaving it (true for Enter or Tab, false for Shift+Tab) and
    // the field that must have the focus afterwards.
    struct TCaso {
        QWidget* sai;
        bool enterTab;
        QWidget* campo;
    };
    // In a search panel the focus lands on the inner edit box and not on the panel, so the inner
    // widget is the one compared.
    QWidget* natuPai = f.PnlPesquisaNatuPai->PesquisaComboEdit;
    QWidget* natuMae = f.PnlPesquisaNatuMae->PesquisaComboEdit;
    QWidget* funeraria = f.PnlPesquisaFuneraria->PesquisaComboEdit;
    // Many cases come in pairs that cross a tab boundary both ways: forward from the spouse's name
    // to the voter card, and back from the voter card to the spouse's name.
    const TCaso casos[] = {
        {f.QZ_TextEdit_NomeConjuge, true, f.QZ_ValidadorDoc_TitEleitor},
        {f.QZ_TextEdit_NomeConjuge, false, f.PnlPesquisaNacionalidade->PesquisaComboEdit},
        {f.QZ_ValidadorDoc_TitEleitor, false, f.QZ_TextEdit_NomeConjuge},
        {f.QZ_DateEdit_Passaporte_Valid_Cadastro, true, f.QZ_TextEdit_Pai_Nome},
        {f.QZ_DateEdit_Passaporte_Valid_Cadastro, false, f.QZ_DateEdit_Passaporte_Exp_Cadastro},
        {f.QZ_TextEdit_Pai_Nome, false, f.QZ_DateEdit_Passaporte_Valid_Cadastro},
        {natuPai, true, f.QZ_TextEdit_Mae_Nome},
        {natuPai, false, f.PnlPesquisaCidadeResPai->PesquisaComboEdit},
        {f.QZ_TextEdit_Mae_Nome, false, natuPai},
        {natuMae, true, f.QZ_DateEdit_DataObito},
        {natuMae, false, f.PnlPesquisaCidadeResMae->PesquisaComboEdit},
        {f.QZ_ComboSelecao_Natimorto, false, natuMae},
        {funeraria, true, f.QZ_TextEdit_NomeDeclarante},
        {f.QZ_TextEdit_NomeDeclarante, false, funeraria},
        {f.QZ_TextEdit_Decl_Endereco, true, f.MemoObs},
        {f.QZ_ComboSelecao_DeixouBens, false, f.MemoObs},
        {f.QZ_ComboSelecao_RacaCor, false, f.QZ_ComboSelecao_DeixouFilhos},
    };
    // The clerk is on the tabs of the field he leaves.
    auto vaiPara = [&f](QWidget* p_Campo) {
        // For each tab control the code climbs from the field through its parents; indexOf gives
        // -1 for a widget that is not one of its pages, and the ancestor that is a page gets
        // selected. This also covers tabs placed inside other tabs.
        for (QTabWidget* abas : {f.PgCntrlDadosPessoais, f.PgCntrlIdent, f.PgCntrlDeclarante})
            for (QWidget* w = p_Campo; w; w = w->parentWidget())
                if (abas->indexOf(w) >= 0)
                    abas->setCurrentWidget(w);
    };
    int i = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(i++);
        vaiPara(c.sai);
        // The focus is first moved to the form itself, so a target still focused from the case
        // before cannot make this one pass.
        f.setFocus();
        f.SaidaCampo(c.sai, c.enterTab, !c.enterTab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.campo) << c.campo->objectName().toStdString();
        // Being visible shows that the tab holding the target was brought forward too.
        EXPECT_TRUE(c.campo->isVisible());
    }
    // The children's boxes go to the children memo only when children were left.
    f.QZ_ComboSelecao_DeixouFilhos->SetTexto("S", 0);
    vaiPara(f.QZ_ComboSelecao_EraEleitor);
    f.SaidaCampo(f.QZ_ComboSelecao_EraEleitor, true, false);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.MmFilhos);
    // Enter in the cause memo goes to the establishment.
    f.PgCntrlDadosPessoais->setCurrentWidget(f.TbShtDadosObito);
    f.MmCausaObito->setFocus();
    // The key is sent straight to the memo, so the memo's own handling of Enter is what gets
    // tested, not a direct call to SaidaCampo.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.MmCausaObito, &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_TextEdit_Estabelecimento);
    // Nothing had been typed in this test, so the empty text proves that Enter moved the focus
    // without also leaving a line break in the memo.
    EXPECT_TRUE(f.MmCausaObito->toPlainText().isEmpty());
    // A tab chosen by the mouse gives the focus to its first field.
    f.PgCntrlDadosPessoais->setCurrentWidget(f.TbShtDadosComplementares);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Testemunha1.Nome);
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

}  // namespace
