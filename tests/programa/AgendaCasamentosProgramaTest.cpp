// The ceremony agenda in the program as main starts it: the ribbon's
// action 555 opens the printed agenda for the first administrator with the
// real rights, the process form's agenda opens by its class name as a
// free window, and a clerk without the action cannot open the report.
#include "core/base/HashSenha.h"
#include "core/state/DataServidor.h"
#include "core/widgets/Janelas.h"
#include "marriage/agenda/FrmAgendaCasamentos.h"
#include "marriage/agenda/FrmRelAgendaCasamentos.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_DateEdit.h"
#include "tests/programa/ProgramaReal.h"

namespace {

// Adds no set-up to the base; the couple and their wedding are inserted only by the test that
// reads them.
class AgendaCasamentosPrograma : public TProgramaReal {};

TEST_F(AgendaCasamentosPrograma, AAcaoAbreORelatorioEOProcessoAbreAAgendaComSeusCasamentos)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // Taken from the server's date, the same source the report's end date is checked against
    // below, so the two can't disagree over the workstation's clock.
    const QDate amanha = DataServidor::Valor().Data().addDays(1);
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (1, 'JOAO DA SILVA', 'M')");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (1, 'MARIA SOUZA', 'F')");
    // The codes 1 and 1 point at the groom and bride just inserted. Process 7 with type 'C' is
    // what the caption below shows as "Processo: 7 (Civil)".
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, CODNOIVO, CODNOIVA, TIPOCASAMENTO, GRATUITO, "
                       "SITUACAOREGISTRO, DATAPROCESSO, DATACASAMENTO, HORACASAMENTO, CODCIDADE, CODESCREVENTE, TIPOREGISTRO) "
                       "VALUES (7, 1, 1, 1, 'C', 'N', 'A', '%1', '%2', '15:00', 1, 1, 'R')")
            .arg(DataServidor::Valor().Data().toString(Qt::ISODate), amanha.toString(Qt::ISODate)));

    QAction* acao = Principal().Acao("ActnRelAgendaCasamento");
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
    Gravador().Limpa();
    auto* r = dynamic_cast<TfrmRel_AgendaCasamentos*>(AbreAba("ActnRelAgendaCasamento"));
    ASSERT_NE(r, nullptr) << Textos().join("|").toStdString();
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    EXPECT_EQ(Tag(r), 555);
    // Nothing on the form has been touched yet, so these are its opening values; a server date of
    // 10 March gives a final date of 17 March.
    EXPECT_EQ(r->RdGrpTipoCasamento->ItemIndex(), 2);
    EXPECT_EQ(r->QZ_DateEdit_Final->Data().Data(), DataServidor::Valor().Data().addDays(7));

    TFrmAgendaCasamentos* agenda = nullptr;
    QStringList legendas;
    m_Outros = [&](QDialog& p_Janela) {
        // The assignment is the test: a dialog of another class sets agenda to null. Captions are
        // copied while the window is open, so nothing afterwards reads through the pointer.
        if ((agenda = qobject_cast<TFrmAgendaCasamentos*>(&p_Janela))) {
            p_Janela.show();
            QApplication::processEvents();
            for (const TEventoAgenda& e : agenda->Eventos())
                legendas << e.CAPTION;
        }
        return int(QDialog::Rejected);
    };
    TFrmAgendaCasamentos::Abre();
    // The handler holds references to this test's locals, so it is dropped before they go out of
    // scope.
    m_Outros = nullptr;
    ASSERT_NE(agenda, nullptr);
    // Comparing the whole list also fails on an extra or repeated event.
    EXPECT_EQ(legendas, QStringList{"Processo: 7 (Civil) JOAO DA SILVA e MARIA SOUZA"});
}

TEST_F(AgendaCasamentosPrograma, EscreventeSemAAcaoNaoAbreORelatorio)
{
    // No rights are granted after this, which is what leaves the action disabled.
    CriaEscrevente();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    QAction* acao = Principal().Acao("ActnRelAgendaCasamento");
    ASSERT_NE(acao, nullptr);
    EXPECT_FALSE(acao->isEnabled());
    // Counted beforehand so that pages already open don't matter; pending events run before the
    // second count, so a page opened late would still show.
    const int abas = Principal().JvPageList->count();
    acao->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Principal().JvPageList->count(), abas);
}

}  // namespace
