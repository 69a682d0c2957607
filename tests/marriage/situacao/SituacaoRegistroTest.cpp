// The situation dialog of the three entries on a fresh database: the
// change and its audit row committed together under release 14, nothing
// written when the release is refused or the audit row cannot be stored,
// the maker's support user refused, and the dialog's own rules.
#include "birth/nascimento/FrmSituacaoRegNascimento.h"
#include "death/situacao/FrmSituacaoRegObito.h"
#include "marriage/situacao/FrmSituacaoRegCasamento.h"
#include "shell/controls/QZ_TextEdit.h"
#include "core/data/FbCliente.h"
#include "core/state/DataServidor.h"
#include "tests/users/liberacao/LiberacaoBanco.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One row of the table that drives the tests. Entry 7 of `tabela` is found through `chave`;
// `apelido` and `formulario` are compared with the audit row, and `nome` goes into the failure
// trace.
struct TTipo {
    const char* nome;
    QString tabela, chave, apelido, formulario;
    // Returns a fresh dialog per call, already keyed to its entry. The key is set through the
    // concrete type, because each kind has a key member of its own, before the pointer is
    // converted to the base.
    std::function<std::unique_ptr<TFrmSituacaoRegistro>()> cria;
    QString pedido;  // the release request's lines of a cancellation
};

// Built on the first call and then shared. The edge-case test picks rows by position (0 is birth,
// 2 is marriage), so a new kind belongs at the end.
const std::vector<TTipo>& Tipos()
{
    static const std::vector<TTipo> tipos = {
        {"birth", "NASCIMENTO", "CODNASCIMENTO", "NASCIMENTO", "FrmRegistroNascimento",
         [] {
             auto d = std::make_unique<TFrmSituacaoRegNascimento>();
             // 7 is the key that SetUp gives to the row it inserts in each of the three tables.
             d->gv_CodNascimento = 7;
             return std::unique_ptr<TFrmSituacaoRegistro>(std::move(d));
         },
         "0014\r\n/IALTERAR SITUAÇÃO DE REGISTRO DE NASCIMENTO: Status = Inativo\r\n"
         "/CLivro: 3 Folha: 7F Termo: 21\r\n/CNome: FULANO DE TAL"},
        {"death", "OBITO", "CODOBITO", "OBITO", "FrmRegistroObito",
         [] {
             auto d = std::make_unique<TFrmSituacaoRegObito>();
             d->gv_CodObito = 7;
             return std::unique_ptr<TFrmSituacaoRegistro>(std::move(d));
         },
         "0014\r\n/IALTERAR SITUAÇÃO DE REGISTRO DE OBITO: Status = Inativo\r\n"
         "/CLivro: 3 Folha: 7F Termo: 21\r\n/CNome: FULANO DE TAL"},
        {"marriage", "CASAMENTO", "PROCESSO", "CASAMENTO", "FrmProcessoCasamento",
         [] {
             auto d = std::make_unique<TFrmSituacaoRegCasamento>();
             d->gv_CodCasamento = 7;
             // The marriage row inserted by SetUp names no spouse, so both names come from here.
             // They return in the "/CNoivos" line of the request, and the groom's is the text the
             // shared test expects in the name field.
             d->gv_NomeNoivo = "FULANO DE TAL";
             d->gv_NomeNoiva = "BELTRANA DE TAL";
             return std::unique_ptr<TFrmSituacaoRegistro>(std::move(d));
         },
         "0014\r\n/IALTERAR SITUAÇÃO DE REGISTRO DE CASAMENTO: Status = Inativo\r\n"
         "/CLivro: 3 Folha: 7F Termo: 21\r\n/CNoivos: FULANO DE TAL e BELTRANA DE TAL"},
    };
    return tipos;
}

class SituacaoRegistroTest : public TLiberacaoBanco {
protected:
    void SetUp() override
    {
        TLiberacaoBanco::SetUp();
        DataServidor::Define(TDateTime::DeData(QDate::currentDate()));
        Supervisor(40, "CIVIL", "senha", "C");
        Nivel(14, "S", "C", "N");
        // The three rows share key 7, book 3, leaf 7, side F and term 21, so one set of
        // expectations fits all kinds: "Folha: 7F" is the leaf followed by the side. The reason is
        // left out of the insert and reads back as null.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, SITUACAOREGISTRO) VALUES (7, 1, 'R', 3, 7, 'F', 21, 'FULANO DE TAL', "
            "'A')");
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, "
            "FRENTEVERSO, ORDEMOBITO, NOME, SITUACAOREGISTRO) VALUES (7, 1, 'R', 'N', 3, 7, 'F', 21, 'FULANO DE TAL', "
            "'A')");
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LIVROCASAMENTO, FOLHACASAMENTO, "
            "FRENTEVERSO, ORDEMCASAMENTO, SITUACAOREGISTRO) VALUES (7, 1, 'R', 3, 7, 'F', 21, 'A')");
        // Drops what the setup recorded, so the tests that compare the messages see just their
        // own.
        Gravador().Limpa();
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        TLiberacaoBanco::TearDown();
    }
    // The release window answered by a supervisor (granted) or closed.
    void Liberacoes(bool p_Concede)
    {
        // The handler runs later, when a modal window opens, so it captures the flag by value. The
        // situation dialog does not pass through here because the tests open it with show().
        m_Modal = [p_Concede](QDialog& p_J) {
            auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
            j.show();
            if (!p_Concede) {
                j.reject();
                return j.result();
            }
            // Ticks whatever items the request lists, so the handler does not depend on their
            // number or text.
            for (int i = 0; i < j.ChkLBItens->count(); ++i)
                j.ChkLBItens->item(i)->setCheckState(Qt::Checked);
            j.EdtSupervisor->setText("CIVIL");
            j.EdtSenha->setText("senha");
            j.BtBtnLiberarTransacao->click();
            // Hands back the result the window set in its own click, not a fixed Accepted, so a
            // login the window turned down would reach the dialog as a refusal.
            return j.result();
        };
    }
    // Shown as the caller shows it; with CARTORIO_TELAS set to a folder,
    // its picture is written there for a reviewer.
    static void Mostra(TFrmSituacaoRegistro& d)
    {
        // show() returns at once, unlike exec(), which leaves the test free to click and then read
        // result() itself.
        d.show();
        QApplication::processEvents();
        const QString telas = qEnvironmentVariable("CARTORIO_TELAS");
        if (!telas.isEmpty() && QDir().mkpath(telas))
            d.grab().save(telas + "/" + d.Especie().ClasseSituacao + ".png");
    }
    // Cancels with the reason given, or reactivates when it is empty.
    static void Escolhe(TFrmSituacaoRegistro& d, const QString& p_Motivo)
    {
        if (p_Motivo.isEmpty()) {
            d.RdBtnAtivo->click();
            return;
        }
        // The choice comes before the text: with the active option chosen the reason field is
        // disabled and empty, and choosing cancelled puts the stored reason back, which would
        // replace text typed earlier.
        d.RdBtnCancelado->click();
        d.QZ_TextEdit_Motivo->setText(p_Motivo);
    }
    // Situation and reason as one string, such as "C|DUPLICIDADE". COALESCE keeps a null reason
    // apart from an empty one ("A|<nulo>" against "A|"); without it a null would turn the whole
    // concatenation into null.
    QString Situacao(const TTipo& t) const
    {
        return Escalar("SELECT SITUACAOREGISTRO || '|' || COALESCE(MOTIVOCANCELADO, '<nulo>') FROM " + t.tabela +
                       " WHERE " + t.chave + " = 7")
            .toString();
    }
    // The audit rows of the entry forms (the release writes rows of its own).
    static QString DaSituacao()
    {
        // Must stay a single condition that begins with the column name: it follows WHERE in the
        // queries and "NEW." in the trigger, where it reads "NEW.FORMULARIO IN (...)".
        return "FORMULARIO IN ('FrmRegistroNascimento', 'FrmRegistroObito', 'FrmProcessoCasamento')";
    }
    int ContaAuditorias() const { return Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE " + DaSituacao()).toInt(); }
    // One string per audit row, oldest first, its nine columns joined by '|'. The expected lines
    // are built in the same column order, so a change to the SELECT list changes them too.
    QStringList Auditorias() const
    {
        QStringList l;
        // Read through a connection of its own: Firebird does not show one transaction's
        // uncommitted changes to another, so a row listed here has been committed.
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT TABELA, CHAVE, OPERACAO, FORMULARIO, APELIDO_AUDITORIA, COMPUTADOR, "
                                   "EMPRESADUXOR, UCIDUSER, INFORMACAO FROM UC_AUDITORIA WHERE " + DaSituacao() +
                                   " ORDER BY ID_AUDITORIA");
        cmd.Abre();
        while (cmd.Proximo()) {
            QStringList c;
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                c << cmd.Valor(i).toString();
            l << c.join('|');
        }
        cmd.Fecha();
        return l;
    }
    QStringList Pedidos() const
    {
        QStringList pedidos;
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT TEXTO FROM LIBERATRANSACAO ORDER BY CODLIBERACAO");
        cmd.Abre();
        while (cmd.Proximo())
            pedidos << cmd.Valor(0).toString();
        cmd.Fecha();
        return pedidos;
    }
};

// Cancelled and reactivated under a granted release: each change commits
// with its audit row, and the dialog hands back the words of the situation.
TEST_F(SituacaoRegistroTest, CancelledAndReactivatedWithTheReleaseGranted)
{
    for (const TTipo& t : Tipos()) {
        SCOPED_TRACE(t.nome);
        // Audit rows and requests are read for all kinds together, so those of the previous kind
        // must go before exact lists are compared.
        Sql("DELETE FROM UC_AUDITORIA");
        Sql("DELETE FROM LIBERATRANSACAO");
        Liberacoes(true);
        auto d = t.cria();
        Mostra(*d);
        // Until a save the member holds the stored letter, "A" or "C"; after a save it holds the
        // word, "ATIVO" or "CANCELADO". The table keeps the letter throughout.
        EXPECT_EQ(d->gv_SituacaoRegistro, "A");
        EXPECT_EQ(d->QZ_TextEdit_Livro->text(), "3");
        EXPECT_EQ(d->QZ_TextEdit_FV->text(), "Frente");
        EXPECT_EQ(d->QZ_TextEdit_Termo->text(), "21");
        EXPECT_EQ(d->QZ_TextEdit_Nome->text(), "FULANO DE TAL");
        Escolhe(*d, "DUPLICIDADE");
        d->BitBtnGravar->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->gv_SituacaoRegistro, "CANCELADO");
        EXPECT_EQ(d->gv_MotivoCancelado, "DUPLICIDADE");
        EXPECT_EQ(Situacao(t), "C|DUPLICIDADE");
        EXPECT_EQ(Pedidos(), QStringList{t.pedido});
        // The part of the row common to both changes, up to the '|' before INFORMACAO. The 30 is
        // the logged user's id, the same one the next test restores at its end.
        const QString linha = t.tabela + "|" + t.chave + " = 7|ALTERAÇÃO|" + t.formulario + "|" + t.apelido +
                              "|BALCAO-01|01|30|";
        // The old reason was null and is written as nothing, which leaves two spaces between "de:"
        // and "para:".
        EXPECT_EQ(Auditorias(), QStringList{linha + "Campo: SITUACAOREGISTRO alterado de: A para: C\r\n"
                                                    "Campo: MOTIVOCANCELADO alterado de:  para: DUPLICIDADE\r\n"});

        // Reopened, the cancelled entry shows its reason; back to active.
        auto r = t.cria();
        Mostra(*r);
        EXPECT_EQ(r->gv_SituacaoRegistro, "C");
        EXPECT_TRUE(r->RdBtnCancelado->isChecked());
        EXPECT_EQ(r->QZ_TextEdit_Motivo->text(), "DUPLICIDADE");
        Escolhe(*r, "");
        r->BitBtnGravar->click();
        EXPECT_EQ(r->gv_SituacaoRegistro, "ATIVO");
        EXPECT_EQ(r->gv_MotivoCancelado, "");
        // Reactivating stores an empty reason, not null, hence "A|" here and "A|<nulo>" for an
        // entry never cancelled.
        EXPECT_EQ(Situacao(t), "A|");
        // Index 1 is the second row, since the cancellation's row is still there. value() gives an
        // empty string when the row does not exist, so the check fails without a crash.
        EXPECT_EQ(Auditorias().value(1), linha + "Campo: SITUACAOREGISTRO alterado de: C para: A\r\n"
                                                 "Campo: MOTIVOCANCELADO alterado de: DUPLICIDADE para: \r\n");
    }
}

// A refused release, an audit row the database refuses and the support
// user leave the entry as it was, with no audit row, and the dialog open.
TEST_F(SituacaoRegistroTest, NothingIsWrittenWhenTheReleaseOrTheAuditFails)
{
    const struct {
        const char* nome;
        bool concede, auditoriaFalha;
        int usuario;
        // Requests expected in the table afterwards. A refused release still leaves its request,
        // while the support user is stopped before one is stored.
        int pedidos;
        QString mensagem;
    } casos[] = {
        {"release refused", false, false, 30, 1, ""},
        {"audit insert fails", true, true, 30, 1, "Erro inesperado."},
        {"support user", true, false, 999999998, 0, "Usuário QUORVANTE não pode efetuar esta operação."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The trigger stops just the audit rows of the entry forms. The release's own rows still
        // go in, so the release is granted and the failure falls on the save that follows it.
        if (c.auditoriaFalha)
            Sql("CREATE TRIGGER TESTE_AUDITORIA_FALHA FOR UC_AUDITORIA BEFORE INSERT AS BEGIN IF (NEW." +
                DaSituacao() + ") THEN EXCEPTION E_GERACODIGO_NOME; END");
        for (const TTipo& t : Tipos()) {
            SCOPED_TRACE(t.nome);
            Sql("DELETE FROM LIBERATRANSACAO");
            Gravador().Limpa();
            TUsuarioLogado::UCIdUser = c.usuario;
            Liberacoes(c.concede);
            auto d = t.cria();
            Mostra(*d);
            Escolhe(*d, "DUPLICIDADE");
            d->BitBtnGravar->click();
            EXPECT_NE(d->result(), QDialog::Accepted);
            // result() is Rejected on a dialog that was never closed as well, so visibility is
            // what shows that it stayed open.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->gv_SituacaoRegistro, "A");
            // Neither column changed. In the audit case this shows that the entry's update did not
            // outlive the failed insert.
            EXPECT_EQ(Situacao(t), "A|<nulo>");
            EXPECT_EQ(Pedidos().size(), c.pedidos);
            EXPECT_EQ(ContaAuditorias(), 0);
            if (!c.mensagem.isEmpty()) {
                // Stops here on an empty list, because last() needs at least one element.
                ASSERT_FALSE(Textos().isEmpty());
                EXPECT_TRUE(Textos().last().startsWith(c.mensagem)) << Textos().join(" / ").toStdString();
            }
            if (c.usuario == 999999998) {
                EXPECT_EQ(Gravador().mensagens.value(0).intervaloMs, 5000);
            }
        }
        if (c.auditoriaFalha)
            Sql("DROP TRIGGER TESTE_AUDITORIA_FALHA");
    }
    TUsuarioLogado::UCIdUser = 30;
}

TEST_F(SituacaoRegistroTest, TheDialogsEdgeCases)
{
    Liberacoes(true);
    // The blocks below share this row and run in order: the first two save nothing, the third
    // saves it unchanged, and the loop then sets it back to active.
    Sql("UPDATE NASCIMENTO SET SITUACAOREGISTRO = 'C', MOTIVOCANCELADO = 'ERRO DE DIGITAÇÃO'");
    const TTipo& nasc = Tipos()[0];
    {
        SCOPED_TRACE("a cancelled entry: the reason follows the choice");
        auto d = nasc.cria();
        Mostra(*d);
        EXPECT_TRUE(d->RdBtnCancelado->isChecked());
        EXPECT_EQ(d->QZ_TextEdit_Motivo->text(), "ERRO DE DIGITAÇÃO");
        EXPECT_TRUE(d->QZ_TextEdit_Motivo->isEnabled());
        d->RdBtnAtivo->click();
        EXPECT_EQ(d->QZ_TextEdit_Motivo->text(), "");
        EXPECT_FALSE(d->QZ_TextEdit_Motivo->isEnabled());
        d->RdBtnCancelado->click();
        // The field was emptied by the switch to active, so the dialog has to keep the stored
        // reason apart from the field.
        EXPECT_EQ(d->QZ_TextEdit_Motivo->text(), "ERRO DE DIGITAÇÃO");
    }
    {
        SCOPED_TRACE("closed without saving: the stored letter is handed back");
        auto d = nasc.cria();
        Mostra(*d);
        d->RdBtnAtivo->click();
        d->BtBtnSair->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(d->gv_SituacaoRegistro, "C");
        EXPECT_EQ(d->gv_MotivoCancelado, "ERRO DE DIGITAÇÃO");
        EXPECT_EQ(Situacao(nasc), "C|ERRO DE DIGITAÇÃO");
    }
    {
        SCOPED_TRACE("no change: released and written, no audit row");
        Sql("DELETE FROM LIBERATRANSACAO");
        auto d = nasc.cria();
        Mostra(*d);
        d->BitBtnGravar->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // Saving without a change still hands back the word, whereas closing in the block above
        // handed back the letter.
        EXPECT_EQ(d->gv_SituacaoRegistro, "CANCELADO");
        EXPECT_EQ(Pedidos().size(), 1);
        EXPECT_EQ(ContaAuditorias(), 0);
    }
    for (const TTipo& t : Tipos()) {
        SCOPED_TRACE(std::string("cancelling without a reason, then F10 from the reason field: ") + t.nome);
        Sql("UPDATE " + t.tabela + " SET SITUACAOREGISTRO = 'A', MOTIVOCANCELADO = NULL");
        Gravador().Limpa();
        auto d = t.cria();
        Mostra(*d);
        d->RdBtnCancelado->click();
        // Spaces alone count as no reason. The same dialog must then still accept a real one.
        d->QZ_TextEdit_Motivo->setText("   ");
        d->BitBtnGravar->click();
        EXPECT_EQ(Textos(), QStringList{"Informe o motivo do cancelamento."});
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(Situacao(t), "A|<nulo>");
        d->QZ_TextEdit_Motivo->setText("DUPLICIDADE");
        QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        // Sent to the field, not to the dialog, to prove that the key saves from there. sendEvent
        // returns once the event is handled, so the result can be read on the next line.
        QApplication::sendEvent(d->QZ_TextEdit_Motivo, &f10);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(Situacao(t), "C|DUPLICIDADE");
    }
    // Only the marriage dialog shows the bride's name, caption and all.
    auto n = Tipos()[0].cria();
    Mostra(*n);
    // isVisible() is false for any child of a hidden window, so this check means something only
    // because the dialog was shown first.
    EXPECT_FALSE(n->QZ_TextEdit_NomeNoiva->isVisible());
    EXPECT_FALSE(n->QZ_TextEdit_NomeNoiva->QZ_Label()->isVisible());
    // The marriage dialog shows the two names its caller gave.
    auto c = Tipos()[2].cria();
    Mostra(*c);
    EXPECT_EQ(c->QZ_TextEdit_NomeNoiva->text(), "BELTRANA DE TAL");
    EXPECT_TRUE(c->QZ_TextEdit_NomeNoiva->isVisible());
    EXPECT_EQ(c->windowTitle(), "Situação  do Registro - Casamento");
}

}  // namespace
