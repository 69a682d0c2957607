// The list actions of the marriage form: undoing an entry, deleting a
// process, its situations and its proclamation numbering, each with its
// audit row in the transaction of its change.
#include "tests/marriage/processo/FormCasamento.h"

#include "core/base/Matricula.h"
#include "marriage/processo/FrmNumLivroEdital.h"
#include "marriage/situacao/FrmSituacaoProcessoCasamento.h"

#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Answers the windows these actions open without a user: a release request is recorded and
// answered from m_Libera, and another window is handed to the test's own script in m_Dialogo. The
// tests then compare messages, table columns, audit rows and the list.
class AcoesProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    void SetUp() override
    {
        TFormCasamentoTeste::SetUp();
        // Set after the base SetUp, which installs a handler of its own that rejects each window.
        // In the other order the release requests would be rejected and the scripts would not run.
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* liberacao = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
                // The lines of the request are joined with "|" into one entry, so a test can count
                // the requests and compare a whole one with a single string.
                m_Pedidos << liberacao->LinhasSolicitacao.join(QLatin1Char('|'));
                return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
            }
            if (m_Dialogo) {
                // The window is shown without entering a modal loop, which would block the test.
                // It must be visible before the script runs, since the scripts tell an accepted
                // save from a refused one by whether the window is still visible. The result is
                // read once the script has finished.
                p_Janela.show();
                QApplication::processEvents();
                m_Dialogo(p_Janela);
                return p_Janela.result();
            }
            return int(QDialog::Rejected);
        });
    }
    int Auditorias(const QString& p_Operacao) const
    {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CASAMENTO' AND OPERACAO = '%1'")
                           .arg(p_Operacao))
            .toInt();
    }
    // NULL and blanks both come back as an empty string, while a stored zero comes back as "0". A
    // check with isEmpty therefore fails on a number that was set to 0 instead of being cleared.
    QString Coluna(const char* p_Coluna, int p_Processo) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM CASAMENTO WHERE PROCESSO = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Processo))
            .toString()
            .trimmed();
    }
    // The text of a column of the list's current row.
    static QString TextoLinha(TFrmProcessoCasamento& f, const char* p_Campo)
    {
        // Reads the list as loaded in memory and not the table, so it shows whether the list
        // followed a change. The text may differ from what is stored: SITUACAOREGISTRO holds E and
        // the list shows ENVIADO. A field the list does not have gives an empty string.
        TCampoMemoria* c = f.CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Campo));
        return c ? c->ComoTexto().trimmed() : QString();
    }
    // Script for the next windows, release requests excepted. While it is empty such windows are
    // rejected unseen. It stays set until replaced, so one script can serve several triggers.
    std::function<void(QDialog&)> m_Dialogo;
};

TEST_F(AcoesProcessoCasamentoTest, UndoingAnEntryAsksTheReleaseAndWritesItsAuditWithIt)
{
    // Book 3, leaf 12, side F and order 45 come back in the release request as "Livro: 3 Folha:
    // 12F Termo: 45".
    GravaEntrada(5, "NOIVO 5", "NOIVA 5", 1, "B0", 3, 12, "F", 45);
    Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'A', DATAPROCESSO = '2026-04-01', DATAREGISTRO = '2026-05-10', "
        "MATRICULA = '12345601552026200003012000004512', ID_MOVIMENTO = NULL WHERE PROCESSO = 5");
    // The 14 given here heads the release request as 0014, padded to four digits.
    PedeSupervisor(14);
    TFrmProcessoCasamento& r = Abre(TFrmProcessoCasamento::FORM_REGISTRO);
    Lista(r, "5");
    ASSERT_TRUE(Seleciona(r, 5));

    // Refused by the supervisor: nothing changes, nothing is audited.
    m_Libera = false;
    // The question is answered yes, so the refusal that follows can only come from the supervisor.
    Gravador().Responde(RESP_SIM);
    r.ActnDesfazerCasamento->trigger();
    ASSERT_EQ(m_Pedidos.size(), 1);
    EXPECT_EQ(m_Pedidos[0], "0014|/IDESFAZER REGISTRO DE CASAMENTO|/CLivro: 3 Folha: 12F Termo: 45|/CNoivos: NOIVO 5 e NOIVA 5");
    EXPECT_EQ(Coluna("LIVROCASAMENTO", 5), "3");
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 0);
    EXPECT_TRUE(Mensagens().contains("Não foi possível converter o Registro de Casamento em processo."));

    // The maker's support user may not.
    TUsuarioLogado::UCIdUser = 999999998;
    // The supervisor would now release, which leaves the user's identity as the reason for the
    // refusal. The user goes back to 7 afterwards, or the last attempt would be refused as well.
    m_Libera = true;
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    r.ActnDesfazerCasamento->trigger();
    EXPECT_TRUE(Mensagens().contains("Usuário QUORVANTE não pode efetuar esta operação."));
    EXPECT_EQ(Coluna("LIVROCASAMENTO", 5), "3");
    TUsuarioLogado::UCIdUser = 7;

    // Released: a process again, with its letter; the audit row written with it.
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    r.ActnDesfazerCasamento->trigger();
    EXPECT_TRUE(Mensagens().contains("Registro de Casamento convertido em processo.")) << Mensagens().join("|").toStdString();
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Registro de Casamento de:\r\nNOIVO 5\r\nNOIVA 5\r\n\r\n"
                                                          "Casamento realizado em: 10/05/2026"));
    for (const char* c : {"LIVROCASAMENTO", "FOLHACASAMENTO", "ORDEMCASAMENTO", "FRENTEVERSO", "DATAREGISTRO", "MATRICULA"})
        EXPECT_TRUE(Coluna(c, 5).isEmpty()) << c;
    EXPECT_EQ(Coluna("LETRA_LIVRO", 5), "B0");
    // One row in all: the two refused attempts before it must have left none.
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 1);
    EXPECT_TRUE(Escalar("SELECT INFORMACAO FROM UC_AUDITORIA").toString().contains("LIVROCASAMENTO"));
}

TEST_F(AcoesProcessoCasamentoTest, DeletingAProcessTakesOnlyTheLastCaseOfTheBook)
{
    // Four processes without book, leaf or order. Process 4 is cancelled (C) and the others are A.
    for (int p = 1; p <= 4; ++p) {
        GravaEntrada(p, QStringLiteral("NOIVO %1").arg(p), QStringLiteral("NOIVA %1").arg(p), 1, "B0", 0, 0, "F", 0);
        Sql(QStringLiteral("UPDATE CASAMENTO SET SITUACAOREGISTRO = '%1', DATAPROCESSO = '2026-04-01' WHERE PROCESSO = %2")
                .arg(p == 4 ? "C" : "A")
                .arg(p));
    }
    // Process 1 holds an older case, process 2 the last one, process 3 none.
    for (int f = 1; f <= 2; ++f)
        Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, "
                           "REQUERENTE, TIPO, TIPOINCLUSAO, STATUS, REG_TARDIO, PROCESSO) VALUES (%1, 1, '2026-04-01', "
                           "1, %1, %1, 'NOIVO %1', 'CC', 'A', 'A', 'N', %1)")
                .arg(f));
    TFrmProcessoCasamento& p = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    // The list has to hold the cancelled process 4 together with the others, because each case
    // below first selects its row.
    p.RdGrpFiltroSituacao->DefineItemIndex(4);
    Lista(p);
    // Old messages are cleared first, so that a text found afterwards belongs to this deletion.
    // The success message is the same for two of the cases and would otherwise be found twice.
    auto exclui = [&](int p_Processo) {
        Gravador().Limpa();
        Gravador().Responde(RESP_SIM);
        EXPECT_TRUE(Seleciona(p, p_Processo));
        p.ActnExcluirProcesso->trigger();
    };
    // The order of the rows matters, as they share one database. Process 1 is tried while case 2
    // still exists; once process 2 is gone with its case, case 1 would be the last of the book and
    // process 1 could be deleted. The cases left are therefore 2, 2, 1 and 1.
    const struct {
        const char* caso;
        int processo;
        bool excluido;
        const char* mensagem;
        int feitos;
    } casos[] = {
        {"an older case", 1, false, "Este não é o último Processo no Livro de Feitos.\r\nExclusão não permitida.", 2},
        {"a cancelled process", 4, false, "Este Registro está cancelado.\r\nExclusão não permitida.", 2},
        {"the last case", 2, true, "Processo excluido com sucesso!", 1},
        {"no case", 3, true, "Processo excluido com sucesso!", 1},
    };
    int auditorias = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exclui(c.processo);
        EXPECT_TRUE(Mensagens().contains(QString::fromUtf8(c.mensagem))) << Mensagens().join("|").toStdString();
        const QString onde = QStringLiteral(" WHERE %1 = %2");
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CASAMENTO" + onde.arg("PROCESSO").arg(c.processo)).toInt(), c.excluido ? 0 : 1);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NOIVO" + onde.arg("CODNOIVO").arg(c.processo)).toInt(), c.excluido ? 0 : 1);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NOIVA" + onde.arg("CODNOIVA").arg(c.processo)).toInt(), c.excluido ? 0 : 1);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO").toInt(), c.feitos);
        // The list is not searched again, so this also shows that a deletion takes the row out of
        // the list and a refusal leaves it there.
        EXPECT_EQ(Processos(p).contains(c.processo), !c.excluido);
        // Running total over the cases: 0, 0, 1, 2. A refused deletion must not add an audit row.
        auditorias += c.excluido ? 1 : 0;
        EXPECT_EQ(Auditorias("EXCLUSÃO"), auditorias);
    }
    // Three columns joined into one text, so a single comparison covers the description, the key
    // and the form of the audit row.
    EXPECT_EQ(Escalar("SELECT INFORMACAO || '/' || CHAVE || '/' || FORMULARIO FROM UC_AUDITORIA WHERE CHAVE = 'PROCESSO = 3'")
                  .toString(),
              "Exclusão de processo nº 3/PROCESSO = 3/FrmProcessoCasamento");
}

TEST_F(AcoesProcessoCasamentoTest, TheProcessSituationIsReleasedAndAuditedInOneTransaction)
{
    GravaEntrada(1, "NOIVO 1", "NOIVA 1", 1, "B0", 0, 0, "F", 0);
    Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'A', DATAPROCESSO = '2026-04-01', CODCIDADE = 20, "
        "NOMELOCALCASAMENTO = 'IGREJA MATRIZ', CASA_OUTRA_SERVENTIA = 'S', EDITAL_OUTRA_SERVENTIA = 'N' WHERE PROCESSO = 1");
    PedeSupervisor(14);
    TFrmProcessoCasamento& p = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    p.RdGrpFiltroSituacao->DefineItemIndex(4);
    Lista(p);
    ASSERT_TRUE(Seleciona(p, 1));
    struct TEscolha {
        int item;
        QString motivo;
        bool confirma = true;
    } escolha;
    // Each flag starts at the opposite of what is expected after the first trigger, so a window
    // that never opens makes the checks fail.
    bool itemEnviado = false, itemPublicado = true;
    QString cidade;
    // Captures by reference: changing escolha before a trigger changes what the script does in the
    // next window. The cast is unchecked and relies on the situation window being the one opened
    // here, as release requests are answered before the script is reached.
    m_Dialogo = [&](QDialog& d) {
        auto& s = static_cast<TFrmSituacaoProcessoCasamento&>(d);
        itemEnviado = s.cxRdGrpSituacao->Botao(2)->isEnabled();
        itemPublicado = s.cxRdGrpSituacao->Botao(3)->isEnabled();
        cidade = s.QZ_TextEdit_Cidade->text();
        s.cxRdGrpSituacao->DefineItemIndex(escolha.item);
        // A null string leaves the window's own reason in place, while "   " is not null and is
        // typed in. Testing isEmpty would not do for a choice that types an empty reason.
        if (!escolha.motivo.isNull())
            s.QZ_TextEdit_Motivo->setText(escolha.motivo);
        if (escolha.confirma)
            s.BitBtnGravar->click();
        // Still visible means the save was refused, so the window is left by its exit button;
        // after an accepted save there is nothing to close.
        if (d.isVisible())
            s.BtBtnSair->click();
    };
    // A reason of blanks only is refused; nothing is written.
    escolha = {1, QStringLiteral("   ")};
    p.ActnSituacaoProcesso->trigger();
    EXPECT_TRUE(Mensagens().contains("Informe o motivo do cancelamento."));
    EXPECT_EQ(Coluna("SITUACAOREGISTRO", 1), "A");
    EXPECT_TRUE(itemEnviado);
    EXPECT_FALSE(itemPublicado);
    EXPECT_EQ(cidade, "SOROCABA / SP");
    // The blank reason is refused before the supervisor is asked, so no request was recorded.
    EXPECT_TRUE(m_Pedidos.isEmpty());

    // Sent to another office: released, stored with its reason and audited; the list follows.
    escolha = {2, QString()};
    p.ActnSituacaoProcesso->trigger();
    ASSERT_EQ(m_Pedidos.size(), 1);
    EXPECT_EQ(m_Pedidos[0].toStdString(), "0014|/IALTERAR SITUAÇÃO DE PROCESSO DE CASAMENTO: Status = Enviado outra Serventia|"
                            "/CNoivos: NOIVO 1 e NOIVA 1");
    EXPECT_EQ(Coluna("SITUACAOREGISTRO", 1), "E");
    // No reason was typed for this choice; the stored text comes with the situation.
    EXPECT_EQ(Coluna("MOTIVO_SIT_PROCESSO", 1), "Enviado para Outra Serventia");
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 1);
    EXPECT_EQ(TextoLinha(p, "SITUACAOREGISTRO"), "ENVIADO");

    // Refused by the supervisor: neither the change nor its audit.
    m_Libera = false;
    escolha = {0, QString()};
    p.ActnSituacaoProcesso->trigger();
    EXPECT_EQ(Coluna("SITUACAOREGISTRO", 1), "E");
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 1);

    // Published elsewhere needs the process opened only for the proclamation.
    m_Libera = true;
    // No new search follows this UPDATE, so item 3 can be enabled below only if the flag is read
    // again when the action runs.
    Sql("UPDATE CASAMENTO SET EDITAL_OUTRA_SERVENTIA = 'S' WHERE PROCESSO = 1");
    escolha = {3, QString()};
    p.ActnSituacaoProcesso->trigger();
    EXPECT_TRUE(itemPublicado);
    EXPECT_EQ(Coluna("SITUACAOREGISTRO", 1), "P");
    EXPECT_EQ(Coluna("MOTIVO_SIT_PROCESSO", 1), "Edital de fora foi Publicado");
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 2);
    EXPECT_EQ(TextoLinha(p, "SITUACAOREGISTRO"), "PUBLICADO");
}

TEST_F(AcoesProcessoCasamentoTest, TheProclamationNumberIsBuiltAndADuplicateIsRefused)
{
    for (int p = 1; p <= 2; ++p) {
        GravaEntrada(p, QStringLiteral("NOIVO %1").arg(p), QStringLiteral("NOIVA %1").arg(p), 1, "B0", 0, 0, "F", 0);
        Sql(QStringLiteral("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'A', DATAPROCESSO = '2026-04-01' WHERE PROCESSO = %1")
                .arg(p));
    }
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    Lista(f);
    QString matricula;
    bool fechou = false;
    // Types the three numbers, notes the registration number shown before saving, then saves. It
    // closes the window by its button if the save was refused. Both processes run this same
    // script, which is what makes the second numbering a duplicate.
    m_Dialogo = [&](QDialog& d) {
        auto& n = static_cast<TFrmNumLivroEdital&>(d);
        n.QZ_ValidadorNum_Livro->setText("12");
        n.QZ_ValidadorNum_Folha->setText("5");
        n.QZ_ValidadorNum_Ordem->setText("34");
        matricula = n.QZ_TextEdit_MatriculaEdital->text();
        n.BtnGravar->click();
        fechou = !n.isVisible();
        if (n.isVisible())
            n.BtnFechar->click();
    };
    // No proclamation date: the year of the server date (2026).
    const QString corpo = "123456" "01" "55" "2026" "6" "00012" "005" "0000034";
    const QString esperada = corpo + DigitoMatricula(corpo);
    ASSERT_TRUE(Seleciona(f, 1));
    f.ActnNumLivroEdital->trigger();
    // The window shows the formatted number, while the column and the list hold the bare digits.
    EXPECT_EQ(matricula, FormataMatricula(esperada));
    EXPECT_TRUE(fechou);
    EXPECT_EQ(Coluna("MATRICULA_EDITAL", 1), esperada);
    // Side F was not typed by the script, yet it must be stored with the three numbers.
    EXPECT_EQ(Coluna("LIVROEDITAL", 1) + "/" + Coluna("FOLHAEDITAL", 1) + "/" + Coluna("FVEDITAL", 1) + "/" +
                  Coluna("ORDEMEDITAL", 1),
              "12/5/F/34");
    EXPECT_EQ(TextoLinha(f, "MATRICULA_EDITAL"), esperada);
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 1);

    // The same numbering for process 2: refused naming process 1, nothing written.
    Gravador().Limpa();
    ASSERT_TRUE(Seleciona(f, 2));
    f.ActnNumLivroEdital->trigger();
    EXPECT_TRUE(Mensagens().join("|").contains("processo nº 1")) << Mensagens().join("|").toStdString();
    EXPECT_TRUE(Coluna("MATRICULA_EDITAL", 2).isEmpty());
    EXPECT_TRUE(Coluna("LIVROEDITAL", 2).isEmpty());
    EXPECT_EQ(Auditorias("ALTERAÇÃO"), 1);

    // Order 0 is refused and the window stays until "Fechar".
    m_Dialogo = [&](QDialog& d) {
        auto& n = static_cast<TFrmNumLivroEdital&>(d);
        n.QZ_ValidadorNum_Livro->setText("12");
        // Leaf 6 and not 5, so that this numbering is no duplicate and order 0 is the one thing
        // left to refuse.
        n.QZ_ValidadorNum_Folha->setText("6");
        n.QZ_ValidadorNum_Ordem->setText("0");
        n.BtnGravar->click();
        // Closing the window directly must have no effect here: fechou is read after it and
        // expected false. The button then ends the window.
        n.close();
        fechou = !n.isVisible();
        n.BtnFechar->click();
    };
    Gravador().Limpa();
    f.ActnNumLivroEdital->trigger();
    EXPECT_TRUE(Mensagens().contains("Informe o Nº de Ordem do Edital"));
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(Coluna("LIVROEDITAL", 2).isEmpty());
}

}  // namespace
