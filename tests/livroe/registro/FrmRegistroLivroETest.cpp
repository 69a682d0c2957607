// The Livro E register form under the offscreen platform on a real database,
// driven by its widgets' names: a new entry of each kind saved with its
// participants, registry number, act and seal; an alteration's participants
// replaced, kept or rewritten in the save's one script; the refusals that
// save nothing.
#include "tests/livroe/registro/FrmRegistroLivroETeste.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>

namespace {

class FrmRegistroLivroE : public TTesteFormLivroE {};

// One new entry of each kind, end to end.
TEST_F(FrmRegistroLivroE, InclusaoDeCadaTipoComParticipantesMatriculaAtoESelo)
{
    struct TCaso {
        const char* tipo;
        bool gratuito;
        QString participantes;  // person:role:sequence
        int ato;
        QString letraSelo;
        QString colunas, valores;
    };
    const TCaso casos[] = {
        {"E", false, "11:3:1 14:5:1", 209, "NOR", "CODREGSENT, CODJUIZ, CODCIDADE, NUMEROAUTOS, HORADOCUMENTO",
         "4|4|501|0001234-56.2024.8.12.0001|<nulo>"},
        {"N", true, "12:30:1", 208, "IGB", "CODESCREVENTE, CODCIDADE, NOMELOCAL, HORADOCUMENTO",
         "2|501|HOSPITAL REGIONAL|08:40:00.0000"},
        {"C", false, "11:20:2 12:21:1", 208, "IGB", "CODJUIZ, TIPOCASAMENTO, REGIMEBENS, NOVONOMENOIVA",
         "4|R|CU|ANA D'ÁVILA LIMA"},
        {"O", false, "13:40:0", 208, "IGB", "CODCIDADE, CAUSAMORTE, DEIXOUBENS, DEIXOUFILHOS, HORADOCUMENTO",
         "502|CAUSA NATURAL|S|I|<nulo>"},
    };
    TFrmRegistroLivroE& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Registro Livro E");
    int termo = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Novo(f, c.tipo);
        ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
        // Only the chosen kind's tab, the kind closed.
        EXPECT_FALSE(f.cxRadioGroupTipo->isEnabled());
        EXPECT_FALSE(f.cxButtonSelecionar->isEnabled());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.PgCntrlIdent->isTabVisible(i), QStringLiteral("ENCO")[i] == QLatin1Char(c.tipo[0]));
        EXPECT_EQ(f.Comuns[f.PgCntrlIdent->currentIndex()].Termo->text(), QString::number(++termo));
        Preenche(f, c.tipo, c.gratuito);
        if (QLatin1String(c.tipo) == QLatin1String("E")) {
            Participante(f, 11, 3);
            Participante(f, 14, 5);
            EXPECT_EQ(f.CDSParticipantes.QuantidadeRegistros(), 2);
        }
        Grava(f);
        ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
        const int codigo = UltimaEntrada();
        EXPECT_EQ(Linha("TIPODOCUMENTO, GRATUIDADE, LIVRO, ORDEM, CODMODELOLIVROE, OBSERVACAO",
                        QStringLiteral("FROM LIVROE WHERE CODLIVROE = %1").arg(codigo)),
                  QStringLiteral("%1|%2|1|%3|7|CONFERIDO").arg(c.tipo, c.gratuito ? "S" : "N").arg(termo));
        EXPECT_EQ(Linha(c.colunas, QStringLiteral("FROM LIVROE WHERE CODLIVROE = %1").arg(codigo)), c.valores);
        EXPECT_EQ(Participantes(codigo), c.participantes);
        // The registry number: the office's own collection "01", kind digit 7.
        const QString matricula = Escalar(QStringLiteral("SELECT MATRICULA FROM LIVROE WHERE CODLIVROE = %1")
                                              .arg(codigo))
                                      .toString();
        ConfereMatricula(matricula, {"063107", "01", "", QString::number(QDate::currentDate().addDays(-3).year()),
                                     "7", "00001", QStringLiteral("%1").arg(termo, 3, 10, QLatin1Char('0')),
                                     QStringLiteral("%1").arg(termo, 7, 10, QLatin1Char('0'))});
        // The act and its seal tied to the entry.
        EXPECT_EQ(Linha("T.CODIGO_ATO, E.LETRAS",
                        QStringLiteral("FROM LIVROE L JOIN ATOS_MOVIMENTO M ON M.ID_MOVIMENTO = L.ID_MOVIMENTO "
                                       "JOIN ATOS_TJ T ON T.ID_ATO = M.ID_ATO JOIN SELO_MOVIMENTO S ON "
                                       "S.ID_MOVIMENTO = M.ID_MOVIMENTO JOIN SELO_ESTOQUE E ON E.ID_SELO = S.ID_SELO "
                                       "WHERE L.CODLIVROE = %1")
                            .arg(codigo)),
                  QStringLiteral("%1|%2").arg(c.ato).arg(c.letraSelo));
        const QString selo = Escalar(QStringLiteral("SELECT E.NUMERO FROM LIVROE L JOIN SELO_MOVIMENTO S ON "
                                                    "S.ID_MOVIMENTO = L.ID_MOVIMENTO JOIN SELO_ESTOQUE E ON E.ID_SELO "
                                                    "= S.ID_SELO WHERE L.CODLIVROE = %1")
                                         .arg(codigo))
                                 .toString()
                                 .trimmed();
        EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA_RC FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = (SELECT "
                                         "ID_MOVIMENTO FROM LIVROE WHERE CODLIVROE = %1)")
                              .arg(codigo))
                      .toString()
                      .trimmed(),
                  matricula);
        EXPECT_TRUE(Mensagens().contains("Ato gerado com sucesso\r\nSelo utilizado: " + selo))
            << Mensagens().toStdString();
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'")), termo);
    }
    // Only kind "E" chose its act.
    EXPECT_EQ(m_AtosAbertos, 1);
}

// The first state of a new entry: every tab shown and disabled; no save.
TEST_F(FrmRegistroLivroE, SemSelecionarNadaSeGrava)
{
    TFrmRegistroLivroE& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    EXPECT_TRUE(f.cxRadioGroupTipo->isEnabled());
    EXPECT_TRUE(f.cxButtonSelecionar->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.PgCntrlIdent->isTabVisible(i));
        EXPECT_FALSE(f.PgCntrlIdent->isTabEnabled(i));
    }
    // The radio follows the page and the page the radio.
    f.RdBtnCasamento->click();
    EXPECT_EQ(f.PgCntrlIdent->currentWidget(), f.TbShtCasamento);
    Grava(f);
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(UltimaEntrada(), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
    EXPECT_EQ(m_AtosAbertos, 0);
}

// The refusals of a save: nothing reaches the database and the screen keeps what was typed.
TEST_F(FrmRegistroLivroE, RecusasNaoGravamNada)
{
    struct TCaso {
        const char* nome;
        const char* tipo;
        std::function<void(TFrmRegistroLivroE&)> prepara;
        QString mensagem;  // empty: silent
        int atosAbertos;
    };
    const TCaso casos[] = {
        {"escolha do ato cancelada", "E",
         [this](TFrmRegistroLivroE& f) {
             Participante(f, 11, 3);
             m_CancelaAto = true;
         },
         QString(), 1},
        {"sem participante", "E", [](TFrmRegistroLivroE&) {}, "Informe o Cliente Participante.", 0},
        {"sem noivo", "C", [](TFrmRegistroLivroE& f) { f.PnlPesquisaNoivo->MostraDados(""); },
         "Informe o Noivo.", 0},
        {"sem noiva", "C", [](TFrmRegistroLivroE& f) { f.PnlPesquisaNoiva->MostraDados(""); },
         "Informe a Noiva.", 0},
        {"sem falecido", "O", [](TFrmRegistroLivroE& f) { f.PnlPesquisaNomeObito->MostraDados(""); },
         "Informe o Nome.", 0},
        // A charged entry takes a "NOR" seal; a free one an "IGB".
        {"sem selo NOR", "E",
         [this](TFrmRegistroLivroE& f) {
             Participante(f, 11, 3);
             Sql("UPDATE SELO_ESTOQUE SET STATUS = 'U' WHERE LETRAS = 'NOR'");
         },
         "Não será possível fazer o Registro.", 1},
        {"sem selo IGB", "N",
         [this](TFrmRegistroLivroE& f) {
             f.Comuns[1].Gratuito->setChecked(true);
             Sql("UPDATE SELO_ESTOQUE SET STATUS = 'U' WHERE LETRAS = 'IGB'");
         },
         "Não será possível fazer o Registro.", 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        m_CancelaAto = false;
        m_AtosAbertos = 0;
        Sql("UPDATE SELO_ESTOQUE SET STATUS = 'D'");
        TFrmRegistroLivroE& f = Abre();
        Novo(f, c.tipo);
        Preenche(f, c.tipo);
        c.prepara(f);
        Grava(f);
        EXPECT_EQ(f.go_Operacao, opInclusao);
        EXPECT_EQ(UltimaEntrada(), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM CLIENTELIVROE"), 0);
        EXPECT_EQ(m_AtosAbertos, c.atosAbertos);
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(Textos().isEmpty()) << Mensagens().toStdString();
        else
            EXPECT_TRUE(Mensagens().contains(c.mensagem)) << Mensagens().toStdString();
        // What was typed stays.
        EXPECT_EQ(f.Comuns[f.PgCntrlIdent->currentIndex()].Observacao->toPlainText(), "CONFERIDO");
        Gravador().Responde(RESP_SIM);
        f.ActnCancelar->trigger();
        Fecha();
    }
}

// The participants of the Livro E page: the refusals of "Incluir
// Participante", and deletions and additions pending until "Gravar".
TEST_F(FrmRegistroLivroE, ParticipantesDoLivroEPendentesAteGravar)
{
    TFrmRegistroLivroE& f = Abre();
    Novo(f, "E");
    Preenche(f, "E");
    Gravador().Limpa();
    f.cxButtonIncluirPart->click();
    EXPECT_EQ(Mensagens(), "Escolha um participante (Cliente).");
    f.PnlPesquisaCliente->MostraDados("11");
    Gravador().Limpa();
    f.cxButtonIncluirPart->click();
    EXPECT_EQ(Mensagens(), "Selecione a forma de participação.");
    EXPECT_TRUE(f.QZ_ComboSelecao_Participacao->hasFocus());
    Participante(f, 11, 3);
    EXPECT_EQ(f.CDSParticipantes.CampoPorNome("CPF").ComoTexto(), "12345678909");
    EXPECT_TRUE(f.PnlPesquisaCliente->PesquisaComboEdit->text().isEmpty());
    Gravador().Limpa();
    Participante(f, 11, 5);
    ASSERT_EQ(Gravador().caixas.size(), 1u);
    EXPECT_EQ(Gravador().caixas[0].texto, "Participante já informado.");
    EXPECT_EQ(Gravador().caixas[0].titulo, "DUXOR");
    EXPECT_EQ(f.CDSParticipantes.QuantidadeRegistros(), 1);
    Participante(f, 12, 5);
    Grava(f);
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int codigo = UltimaEntrada();
    EXPECT_EQ(Participantes(codigo), "11:3:1 12:5:1");
    // The search page lists the row's participants.
    Mostra(f, codigo);
    EXPECT_EQ(f.CDSParticipantesConsulta.QuantidadeRegistros(), 2);

    // Alteration: one deleted, one added; the database sees neither before "Gravar".
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
    EXPECT_FALSE(f.cxRadioGroupTipo->isEnabled());
    ASSERT_EQ(f.CDSParticipantes.QuantidadeRegistros(), 2);
    f.cxGrdParticipantes->setCurrentIndex(f.cxGrdParticipantes->model()->index(0, 0));
    f.cxButtonExcluirPart->click();
    Participante(f, 14, 7);
    EXPECT_EQ(Participantes(codigo), "11:3:1 12:5:1");
    Grava(f);
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Participantes(codigo), "12:5:1 14:7:1");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    // Deleting every row: "Excluir Participante" without a row says so.
    Mostra(f, codigo);
    f.ActnAlterar->trigger();
    f.cxButtonExcluirPart->click();
    f.cxButtonExcluirPart->click();
    Gravador().Limpa();
    f.cxButtonExcluirPart->click();
    EXPECT_EQ(Mensagens(), "Nenhum participante selecionado para exclusão.");
    Grava(f);
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_TRUE(Mensagens().contains("Informe o Cliente Participante.")) << Mensagens().toStdString();
    EXPECT_EQ(Participantes(codigo), "12:5:1 14:7:1");
}

// An alteration of a death or a marriage: the participant replaced, kept or
// rewritten, with the entry, its registry number and its audit row in one
// script; a stored clerk no longer active is still shown and accepted.
TEST_F(FrmRegistroLivroE, AlteracaoTrocaMantemOuReescreveParticipantes)
{
    TFrmRegistroLivroE& f = Abre();
    Novo(f, "O");
    Preenche(f, "O");
    Grava(f);
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int obito = UltimaEntrada();
    Novo(f, "C");
    Preenche(f, "C");
    Grava(f);
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    const int casamento = UltimaEntrada();
    Sql(QStringLiteral("UPDATE LIVROE SET CODESCREVENTE = 5 WHERE CODLIVROE = %1").arg(obito));

    struct TCaso {
        const char* nome;
        int codigo;
        std::function<void(TFrmRegistroLivroE&)> muda;
        QString participantes;
    };
    const TCaso casos[] = {
        {"óbito com a mesma pessoa", obito, [](TFrmRegistroLivroE& f) { f.QZ_TextEdit_Medico->setText("DR. LIMA"); },
         "13:40:0"},
        {"óbito com outra pessoa", obito, [](TFrmRegistroLivroE& f) { f.PnlPesquisaNomeObito->MostraDados("14"); },
         "14:40:0"},
        {"casamento reescrito", casamento,
         [](TFrmRegistroLivroE& f) {
             f.PnlPesquisaNoivo->MostraDados("14");
             f.PnlPesquisaNoiva->MostraDados("13");
         },
         "13:20:2 14:21:1"},
    };
    int auditorias = Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'");
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("UPDATE LIVROE SET MATRICULA = NULL WHERE CODLIVROE = %1").arg(c.codigo));
        Mostra(f, c.codigo);
        f.ActnAlterar->trigger();
        ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
        if (c.codigo == obito) {
            // The stored clerk, inactive now, is shown and kept.
            EXPECT_EQ(f.PnlPesquisaEscreventeObito->PesquisaStaticText->text(), "ANTIGA ESCREVENTE");
            EXPECT_EQ(f.PnlPesquisaEscreventeObito->CodigoEdicao, "5");
            EXPECT_EQ(f.PnlPesquisaEscreventeObito->CondicaoEdicao, " (CODESCREVENTE = 5) ");
        } else {
            EXPECT_EQ(CodigoPainel(*f.PnlPesquisaNoivo), 12);
            EXPECT_EQ(CodigoPainel(*f.PnlPesquisaNoiva), 11);
        }
        c.muda(f);
        Grava(f);
        ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
        EXPECT_EQ(Participantes(c.codigo), c.participantes);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT CHAR_LENGTH(MATRICULA) FROM LIVROE WHERE CODLIVROE = %1")
                              .arg(c.codigo))
                      .toInt(),
                  32);
        // The registry number rebuilt changes the entry: its audit row.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'"), ++auditorias);
        EXPECT_FALSE(Mensagens().contains("Ato gerado")) << Mensagens().toStdString();
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT CODESCREVENTE FROM LIVROE WHERE CODLIVROE = %1").arg(obito)), 5);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 2);

    // The new participant refused by the database: the old one's deletion, in
    // the same script, is taken back with it.
    Mostra(f, obito);
    f.ActnAlterar->trigger();
    f.PnlPesquisaNomeObito->MostraDados("12");
    Sql("CREATE EXCEPTION E_TESTE 'recusado'");
    Sql("CREATE TRIGGER T_RECUSA FOR CLIENTELIVROE BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END");
    Grava(f);
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(Participantes(obito), "14:40:0");
}

}  // namespace
