// The SIRC stamp dialog on a fresh database: the box rules, today and
// tomorrow by the program's date, its statement for each table, a table it
// does not know changing nothing, and the caller's audit row written with
// the stamp or neither.
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "core/base/ScriptSql.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/birth/ComBancoNascimento.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the dialog that stamps a record as sent to SIRC, from the caller's preparation to the row
// in the database. Prepara fills the dialog as a record form would, Mostra shows it without
// blocking, and the tests then work its boxes and buttons directly. The outcome is read from three
// places: the dialog's result, the texts kept by Gravador and the stamp read by Selo. SetUp leaves
// birth 7 unsent but marked current, so a stamp of "<nulo>|S" means that nothing was written.
class FrmSIRC_DataEnvioTest : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // The NULL date with an "S" is a pair the dialog itself does not store, which makes an
        // untouched row easy to tell from one written as not sent, "<nulo>|N".
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, ENVIADO_SIRC, ALTERADO_SIRC) VALUES (7, 'ANA', NULL, 'S')");
        // Starts every test with no messages, so whole lists of texts can be compared.
        Gravador().Limpa();
    }
    // The dialog as a record form prepares it from the row.
    std::unique_ptr<TFrmSIRC_DataEnvio> Prepara(const QString& p_Tabela, TDateTime p_Enviado, bool p_Atualizado)
    {
        auto d = std::make_unique<TFrmSIRC_DataEnvio>();
        d->gv_Tabela = p_Tabela;
        d->gv_Chave = 7;
        d->QZ_TextEdit_Tipo->setText(TFrmSIRC_DataEnvio::TextoTipo(p_Tabela));
        d->QZ_TextEdit_Nome->setText("ANA");
        // The date goes in before the mark. Ticking the mark while the date is empty is refused
        // with a message, so the other order would lose a valid mark.
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(p_Enviado);
        d->QZ_CheckBox_AtualizadoSIRC->setChecked(p_Atualizado);
        return d;
    }
    // Shown as the caller shows it; with CARTORIO_TELAS set to a folder,
    // its picture is written there for a reviewer.
    static void Mostra(TFrmSIRC_DataEnvio& d)
    {
        // Uses show and not exec, which would wait for the user; the pending events are then
        // processed so that the dialog is laid out before it is read or pictured.
        d.show();
        QApplication::processEvents();
        const QString telas = qEnvironmentVariable("CARTORIO_TELAS");
        // The picture is named by table, so a later dialog for the same table replaces the earlier
        // picture.
        if (!telas.isEmpty() && QDir().mkpath(telas))
            d.grab().save(telas + "/TFrmSIRC_DataEnvio_" + d.gv_Tabela + ".png");
    }
    // Gives date and mark as one text, such as "2026-12-10|S". Both columns go through COALESCE
    // because in SQL a NULL operand would turn the whole concatenation into NULL, and TRIM drops
    // the padding of the mark.
    QString Selo() const
    {
        return Escalar("SELECT COALESCE(CAST(ENVIADO_SIRC AS VARCHAR(10)), '<nulo>') || '|' || "
                       "TRIM(COALESCE(ALTERADO_SIRC, '<nulo>')) FROM NASCIMENTO WHERE CODNASCIMENTO = 7")
            .toString();
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    static const QString Atualizado;
};
const QString FrmSIRC_DataEnvioTest::Atualizado =
    QStringLiteral("Para marcar esta opção você deve informar a data de envio ao SIRC.");

// A row marked current but never sent: the mark is refused once while the
// caller prepares the dialog, which opens as for a record never sent and
// stores NULL and "N".
TEST_F(FrmSIRC_DataEnvioTest, ARecordNeverSentOpensAsNotSentAndStoresNull)
{
    // An empty date with the mark ticked: the message comes from Prepara's setChecked, before the
    // dialog is shown.
    auto d = Prepara("NASCIMENTO", TDateTime(), true);
    EXPECT_EQ(Textos(), QStringList{Atualizado});
    Mostra(*d);
    // Still one message, so showing the dialog does not repeat the refusal.
    EXPECT_EQ(Textos(), QStringList{Atualizado});
    EXPECT_EQ(d->windowTitle(), "SIRC");
    EXPECT_EQ(d->QZ_TextEdit_Tipo->text(), "Registro de Nascimento");
    EXPECT_TRUE(d->QZ_CheckBox_NaoEnviadoSIRC->isChecked());
    EXPECT_TRUE(d->QZ_DateEdit_DataEnvioSIRC->Data().Vazia());
    // While "not sent" is ticked the date and the mark are both locked, so neither can contradict
    // it.
    EXPECT_FALSE(d->QZ_DateEdit_DataEnvioSIRC->isEnabled());
    EXPECT_FALSE(d->QZ_CheckBox_AtualizadoSIRC->isChecked());
    EXPECT_FALSE(d->QZ_CheckBox_AtualizadoSIRC->isEnabled());
    // An empty date is written as the word NULL without quotes, and the mark goes to 'N' although
    // the row held 'S'.
    EXPECT_EQ(d->MontaScriptEnvioSIRC(),
              "UPDATE NASCIMENTO SET ENVIADO_SIRC = NULL, ALTERADO_SIRC = 'N' WHERE (CODNASCIMENTO = 7)");
    d->BtnOk->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(Textos().last(), "Controle de envio ao SIRC atualizado com sucesso.");
    EXPECT_EQ(Selo(), "<nulo>|N");
}

// "Today" is the program's date, a day behind the machine's here: that day
// is accepted and the machine's today is tomorrow, refused.
TEST_F(FrmSIRC_DataEnvioTest, TomorrowByTheProgramsDateIsRefused)
{
    // Read once and kept, so the dates below stay consistent even if midnight passes during the
    // test.
    const QDate maquina = QDate::currentDate();
    // Sets the program's date to yesterday. The machine's today is then one day too late for the
    // dialog, which separates the two clocks.
    DataServidor::Define(TDateTime::DeData(maquina.addDays(-1)));
    auto d = Prepara("NASCIMENTO", TDateTime::DeData(maquina), true);
    Mostra(*d);
    EXPECT_FALSE(d->QZ_CheckBox_NaoEnviadoSIRC->isChecked());
    EXPECT_TRUE(d->QZ_CheckBox_AtualizadoSIRC->isChecked());
    d->BtnOk->click();
    EXPECT_EQ(Textos(), QStringList{"Data não permitida. Superior a data atual."});
    EXPECT_NE(d->result(), QDialog::Accepted);
    // The refusal comes before any write: the row is as SetUp left it.
    EXPECT_EQ(Selo(), "<nulo>|S");
    // Refused, the close box does nothing until "Fechar".
    d->close();
    EXPECT_TRUE(d->isVisible());

    // The same dialog is used again after the refusal; the program's today is the latest date it
    // accepts.
    d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(maquina.addDays(-1)));
    d->BtnOk->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(Selo(), maquina.addDays(-1).toString("yyyy-MM-dd") + "|S");
}

TEST_F(FrmSIRC_DataEnvioTest, UntickingNotSentRestoresNoDateAndFecharCloses)
{
    auto d = Prepara("NASCIMENTO", TDateTime(), false);
    Mostra(*d);
    // Unlocks the date and the mark but invents no date, so OK straight after this has nothing to
    // store and asks for one.
    d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
    EXPECT_TRUE(d->QZ_DateEdit_DataEnvioSIRC->isEnabled());
    EXPECT_TRUE(d->QZ_CheckBox_AtualizadoSIRC->isEnabled());
    EXPECT_TRUE(d->QZ_DateEdit_DataEnvioSIRC->Data().Vazia());
    d->BtnOk->click();
    EXPECT_EQ(Textos(), QStringList{"Informe a data de envio ao SIRC."});
    // The call Qt makes for the Esc key. After a refused OK it must leave the dialog open, as the
    // close box does.
    d->reject();
    EXPECT_TRUE(d->isVisible());
    // A date and then "Não enviado" again: the date goes, the mark too.
    d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate(2026, 12, 1)));
    // The mark is accepted here because the date was set just before.
    d->QZ_CheckBox_AtualizadoSIRC->setChecked(true);
    d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(true);
    EXPECT_TRUE(d->QZ_DateEdit_DataEnvioSIRC->Data().Vazia());
    EXPECT_FALSE(d->QZ_CheckBox_AtualizadoSIRC->isChecked());
    // This button still closes the dialog after a refused OK, and with the result Rejected.
    d->BtBtnSair->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // The whole exchange of dates and marks stayed in the dialog; nothing reached the row.
    EXPECT_EQ(Selo(), "<nulo>|S");
}

// The statement of each of the eight tables, and nothing for another name.
TEST_F(FrmSIRC_DataEnvioTest, TheStatementOfEachTable)
{
    // The entry number in averba appears only in the statements of the four AVERBA tables, as a
    // second condition beside the record's key. The last two rows give an empty type and an empty
    // statement; "nascimento" shows that the table name is matched with its case.
    const struct {
        const char* tabela;
        int chave, averba;
        bool atualizado;
        const char* tipo;
        const char* instrucao;
    } casos[] = {
        {"NASCIMENTO", 17, 0, true, "Registro de Nascimento",
         "UPDATE NASCIMENTO SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (CODNASCIMENTO = 17)"},
        {"CASAMENTO", 17, 0, false, "Registro de Casamento",
         "UPDATE CASAMENTO SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'N' WHERE (PROCESSO = 17)"},
        {"OBITO", 17, 0, true, "Registro de Óbito",
         "UPDATE OBITO SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (CODOBITO = 17)"},
        {"LIVROE", 17, 0, true, "Registro Livro E ",
         "UPDATE LIVROE SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (CODLIVROE = 17)"},
        {"AVERBANASC", 17, 2, true, "Averbação/Anotação/Retificação de Nascimento",
         "UPDATE AVERBANASC SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (CODNASCIMENTO = 17) AND "
         "(NUMAVERBANASC = 2)"},
        {"AVERBACASAMENTO", 17, 2, true, "Averbação/Anotação/Retificação de Casamento",
         "UPDATE AVERBACASAMENTO SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (PROCESSO = 17) AND "
         "(NUMAVERBACASA = 2)"},
        {"AVERBAOBITOS", 17, 2, true, "Averbação/Anotação/Retificação de Óbito",
         "UPDATE AVERBAOBITOS SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE (CODOBITO = 17) AND "
         "(NUMAVERBAOBITO = 2)"},
        {"AVERBALIVROE", 17, 2, false, "Averbação/Anotação/Retificação do Livro E",
         "UPDATE AVERBALIVROE SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'N' WHERE (CODLIVROE = 17) AND "
         "(NUMAVERBALIVROE = 2)"},
        {"PESSOA", 17, 0, true, "", ""},
        {"nascimento", 17, 0, true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        auto d = Prepara(c.tabela, TDateTime::DeData(QDate(2021, 3, 4)), c.atualizado);
        // Replaces the 7 set by Prepara, so the 17 in the expected text proves that the key is
        // taken from the field when the statement is built.
        d->gv_Chave = c.chave;
        d->gv_ChaveAverba = c.averba;
        Mostra(*d);
        EXPECT_EQ(d->QZ_TextEdit_Tipo->text(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(d->MontaScriptEnvioSIRC(), QString::fromUtf8(c.instrucao));
    }
}

// Run for the record tables on their rows; another name changes no row.
TEST_F(FrmSIRC_DataEnvioTest, TheStampIsWrittenOnTheRecordsRowOnly)
{
    // A second birth beside number 7, there to show that the condition on the key holds.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME) VALUES (8, 'OUTRA')");
    Sql("INSERT INTO OBITO (CODOBITO, NOME) VALUES (7, 'ANA')");
    // In this table PROCESSO is the key, so the record has number 7 like the other two.
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (7, 1, 'R')");
    for (const char* tabela : {"NASCIMENTO", "OBITO", "CASAMENTO"}) {
        SCOPED_TRACE(tabela);
        auto d = Prepara(tabela, TDateTime::DeData(QDate(2026, 12, 17)), true);
        Mostra(*d);
        d->BtnOk->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        const QString chave = QString(tabela) == "CASAMENTO" ? "PROCESSO" : QString(tabela) == "OBITO" ? "CODOBITO"
                                                                                                   : "CODNASCIMENTO";
        EXPECT_EQ(Escalar(QStringLiteral("SELECT CAST(ENVIADO_SIRC AS VARCHAR(10)) || ALTERADO_SIRC FROM %1 WHERE "
                                         "%2 = 7")
                              .arg(tabela, chave))
                      .toString(),
                  "2026-12-17S");
    }
    // One of the two births is stamped: number 7. Number 8 has kept its NULL.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE ENVIADO_SIRC IS NOT NULL").toInt(), 1);

    // Puts both births in one known state, so that whatever the unknown table might change shows
    // up in the count at the end.
    Sql("UPDATE NASCIMENTO SET ENVIADO_SIRC = NULL, ALTERADO_SIRC = 'N'");
    Gravador().Limpa();
    auto d = Prepara("PESSOA", TDateTime::DeData(QDate(2026, 12, 17)), true);
    Mostra(*d);
    d->BtnOk->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(d->isVisible());
    // value(0) gives a default message when the list is empty, so the check can fail without an
    // invalid access.
    EXPECT_EQ(Gravador().mensagens.value(0).flags, MSG_ERRO);
    // Counts a row if either its date or its mark has moved from that state.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE ENVIADO_SIRC IS NOT NULL OR ALTERADO_SIRC <> 'N'").toInt(),
              0);
}

// The caller's audit row goes with the stamp: both, or neither.
TEST_F(FrmSIRC_DataEnvioTest, TheCallersAuditRowIsWrittenWithTheStamp)
{
    // The refused run comes first. After a stored one, the stamp and the audit row would already
    // be there, and the checks for "neither" could not hold.
    for (bool falha : {true, false}) {
        SCOPED_TRACE(falha ? "audit row refused" : "audit row stored");
        Gravador().Limpa();
        auto d = Prepara("NASCIMENTO", TDateTime::DeData(QDate(2026, 12, 10)), true);
        QString recebido;
        // The dialog calls this with the confirmed values and gets back the caller's SQL. It
        // captures locals by reference, which is valid because OK is clicked while they are still
        // in scope.
        d->gv_AuditoriaConfirmada = [&](bool p_NaoEnviado, TDateTime p_Data, bool p_Atualizado) {
            // The two flags are formatted as 0 or 1, so a sent and current record of 10 December
            // gives "0 10/12/2026 1".
            recebido = QStringLiteral("%1 %2 %3").arg(p_NaoEnviado).arg(p_Data.Data().toString("dd/MM/yyyy")).arg(p_Atualizado);
            // With falha the INFORMACAO value is NULL, which makes the insert fail. The separator
            // ends the statement so that it can stand in a script with the stamp's own.
            return QStringLiteral("INSERT INTO UC_AUDITORIA (ID_AUDITORIA, TABELA, OPERACAO, DATAOPERACAO, INFORMACAO, "
                                  "UCIDUSER, APELIDO_AUDITORIA) VALUES (1, 'NASCIMENTO', 'ALTERAÇÃO', "
                                  "CURRENT_TIMESTAMP, %1, 30, 'NASCIMENTO')")
                       .arg(falha ? "NULL" : "'Enviado ao SIRC em 10/12/2026'") +
                   SeparadorScript();
        };
        Mostra(*d);
        d->BtnOk->click();
        EXPECT_EQ(recebido, "0 10/12/2026 1");
        EXPECT_EQ(d->result() == QDialog::Accepted, !falha);
        // When the audit insert fails the stamp is undone too, and the row keeps the state from
        // SetUp.
        EXPECT_EQ(Selo(), falha ? "<nulo>|S" : "2026-12-10|S");
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), falha ? 0 : 1);
        if (falha) {
            EXPECT_TRUE(Textos().value(0).startsWith("Erro inesperado.")) << Textos().join("/").toStdString();
        }
    }
}

}  // namespace
