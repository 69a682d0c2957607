// The switchboard's log and users-logged frames, its rights buttons and the
// profile of the user dialog, on a real embedded database.
#include "core/base/HashSenha.h"
#include "tests/users/admin/AdministracaoBanco.h"

#include "core/data/DataSetMemoria.h"
#include "core/data/RelogioPrograma.h"
#include "users/admin/FormUserPerf.h"
#include "users/admin/FrameLog.h"
#include "users/admin/FrameUsuariosLogados.h"
#include "users/admin/IncluirUsuario.h"
#include "users/admin/SenhaForm.h"
#include "users/messages/UCApplicationMessage.h"
#include "users/permissoes/UserPermis.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Adds log rows to the administration database, dated relative to the current year so that they
// fall inside or outside the period the log frame opens with.
class FramesAdministracaoTest : public TAdministracaoBanco {
protected:
    void SetUp() override
    {
        TAdministracaoBanco::SetUp();
        // The year comes from the program clock, and the expected start of the period is built
        // from the same value.
        m_Ano = RelogioPrograma::Agora().date().year();
        // This year's rows of three users and of an id without a user; one of last year.
        const struct {
            int usuario, nivel;
            const char* mensagem;
            QString data;
        } linhas[] = {
            {10, 0, "entrou", Ano("0101000000")},
            {11, 2, "apagou registro", Ano("0201101500")},
            {10, 3, "falha grave", Ano("0301080000")},
            {999, 1, "sem dono", Ano("0401000000")},
            {10, 1, "do ano passado", QString::number(m_Ano - 1) + "1231235959"},
        };
        for (const auto& l : linhas)
            Sql(QStringLiteral("INSERT INTO UC_LOG (UCAPPLICATIONID, IDUSER, UCMENSAGEM, UCDATA, UCNIVEL) VALUES "
                               "('ZIDAZUZO', %1, '%2', '%3', %4)")
                    .arg(l.usuario)
                    .arg(QString::fromUtf8(l.mensagem), l.data)
                    .arg(l.nivel));
    }
    // Completes a stored log date, which is text made of year, month, day, hour, minute and
    // second. With m_Ano 2026, "0201101500" gives "20260201101500", shown in the grid as
    // 01/02/2026 10:15:00.
    QString Ano(const char* p_Resto) const { return QString::number(m_Ano) + QString::fromLatin1(p_Resto); }
    // The level is read from the item's user data, where the number is kept, since the column
    // itself shows an icon.
    static QStringList Niveis(QTableWidget* p_Grade)
    {
        QStringList n;
        for (int i = 0; i < p_Grade->rowCount(); ++i)
            n << p_Grade->item(i, 0)->data(Qt::UserRole).toString();
        return n;
    }
    static QStringList Itens(QComboBox* p_Combo)
    {
        QStringList t;
        for (int i = 0; i < p_Combo->count(); ++i)
            t << p_Combo->itemText(i);
        return t;
    }
    // A null dataset gives an empty list. Names are trimmed and sorted, so a comparison depends
    // neither on padding nor on row order. The walk leaves the dataset's cursor at its end.
    static QStringList Nomes(TDataSetMemoria* p_Ds)
    {
        QStringList n;
        if (p_Ds)
            for (p_Ds->Primeiro(); !p_Ds->Fim(); p_Ds->Proximo())
                n << p_Ds->CampoPorNome(QStringLiteral("OBJNAME")).ComoTexto().trimmed();
        n.sort();
        return n;
    }
    int m_Ano = 0;
};

// The flags are set before the window is built, and a new window is made for each case, so the
// links are judged as they stand when it opens.
TEST_F(FramesAdministracaoTest, EachLinkShowsOnlyWhenItsFeatureIsOn)
{
    // Four of the eight combinations are enough to see each flag both on and off.
    const struct {
        bool perfil, log, logados;
    } casos[] = {{true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.perfil << c.log << c.logados);
        UC().UserProfile.Active = c.perfil;
        UC().LogControl.Active = c.log;
        UC().UsersLogged.Active = c.logados;
        TFormUserPerf janela(UC());
        janela.show();
        EXPECT_FALSE(janela.lbUsuarios->isHidden());
        EXPECT_EQ(!janela.lbPerfil->isHidden(), c.perfil);
        EXPECT_EQ(!janela.lbLog->isHidden(), c.log);
        EXPECT_EQ(!janela.lbUsuariosLogados->isHidden(), c.logados);
        // The users frame comes first, whatever else is offered.
        EXPECT_NE(qobject_cast<TUCFrame_User*>(janela.FrameAtual()), nullptr);
    }
}

// Narrows the list from four rows to two and then to one, and deletes with the filter on, so the
// rows outside it must survive.
TEST_F(FramesAdministracaoTest, TheLogFrameFiltersByPeriodLevelAndUserAndDeletesWhatItShows)
{
    TFormUserPerf janela(UC());
    janela.show();
    ASSERT_FALSE(janela.lbLog->isHidden());
    janela.lbLog->click();
    auto* log = qobject_cast<TUCFrame_Log*>(janela.FrameAtual());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Itens(log->ComboNivel), (QStringList{"Baixo", "Normal", "Alto", "Crítico"}));
    EXPECT_EQ(log->ComboUsuario->itemText(0), "Todos");
    EXPECT_TRUE(Itens(log->ComboUsuario).contains("Nome MARIA"));
    // The period opens at midnight of 1 January. The row "entrou" lies exactly on that limit and
    // is included; "do ano passado" is one second earlier and is not.
    EXPECT_EQ(log->Data1->dateTime(), QDateTime(QDate(m_Ano, 1, 1), QTime(0, 0)));

    // This year's rows, newest first, with the user's name and the date shown back as a date.
    EXPECT_EQ(Coluna(log->DbGridLog, 1), (QStringList{"sem dono", "falha grave", "apagou registro", "entrou"}));
    // Id 999 has no user, and its row must still be listed, with an empty name.
    EXPECT_EQ(Coluna(log->DbGridLog, 2), (QStringList{"", "Nome MARIA", "Nome JOSE", "Nome MARIA"}));
    EXPECT_EQ(Coluna(log->DbGridLog, 3).value(2), QStringLiteral("01/02/%1 10:15:00").arg(m_Ano));
    EXPECT_EQ(Niveis(log->DbGridLog), (QStringList{"1", "3", "2", "0"}));
    EXPECT_FALSE(log->DbGridLog->item(0, 0)->icon().isNull());
    // The filter button waits for a changed filter, while the delete button is enabled because
    // rows are shown.
    EXPECT_FALSE(log->BtFiltro->isEnabled());
    EXPECT_TRUE(log->BtExclui->isEnabled());

    log->ComboNivel->setCurrentIndex(2);
    EXPECT_TRUE(log->BtFiltro->isEnabled());
    log->BtFiltro->click();
    // Index 2, "Alto", keeps the rows of levels 3 and 2 and drops those of levels 1 and 0.
    EXPECT_EQ(Coluna(log->DbGridLog, 1), (QStringList{"falha grave", "apagou registro"}));
    // Both filters now apply together: of the two rows left, the level 3 one is MARIA's and the
    // level 2 one is JOSE's.
    log->ComboUsuario->setCurrentIndex(log->ComboUsuario->findText("Nome MARIA"));
    log->BtFiltro->click();
    EXPECT_EQ(Coluna(log->DbGridLog, 1), QStringList{"falha grave"});

    Gravador().Responde(RESP_NAO);
    log->BtExclui->click();
    EXPECT_EQ(Textos(), QStringList{"Confirma excluir todos os registros de log selecionados ?"});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_LOG"), 5);
    // Read before the deletion, because the text that goes to the log carries the end of the
    // period to the second.
    const QString ate = log->Data2->dateTime().toString("dd/MM/yyyy HH:mm:ss");
    Gravador().Responde(RESP_SIM);
    log->BtExclui->click();
    // Only the rows shown went; the deletion itself is logged at level 2.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_LOG WHERE UCMENSAGEM = 'falha grave'"), 0);
    // Of the five rows one is gone. Levels other than 2 leave "entrou", "sem dono" and "do ano
    // passado"; "apagou registro" makes four. The condition keeps the new row about the deletion
    // out of the count.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_LOG WHERE UCNIVEL <> 2 OR UCMENSAGEM = 'apagou registro'"), 4);
    // The logged text repeats the filters in force, so the log tells whose rows were deleted and
    // from which period.
    EXPECT_EQ(Escalar("SELECT UCMENSAGEM FROM UC_LOG WHERE UCNIVEL = 2 AND UCMENSAGEM STARTING WITH 'Exclus'").toString(),
              QStringLiteral("Exclusão de log´s do sistema : Usuário = \"Nome MARIA\" | Data = 01/01/%1 00:00:00 a %2 | "
                             "Nível <= Alto")
                  .arg(m_Ano)
                  .arg(ate));
    EXPECT_EQ(log->DbGridLog->rowCount(), 0);
    EXPECT_FALSE(log->BtExclui->isEnabled());
}

// The user's id and login stay the same in both halves and only Privileged changes, so that flag
// alone decides between the user's own log and everyone's.
TEST_F(FramesAdministracaoTest, ARestrictedUserSeesOnlyTheirOwnLog)
{
    TUCCurrentUser& atual = UC().CurrentUser();
    atual.UserID = 10;
    atual.UserLogin = "ADMIN";  // the initial login's user
    atual.Privileged = false;
    {
        TUCFrame_Log log(UC());
        EXPECT_EQ(Itens(log.ComboUsuario), QStringList{"Nome MARIA"});
        // MARIA has three rows in the table; last year's is left out by the period, not by the
        // restriction.
        EXPECT_EQ(Coluna(log.DbGridLog, 1), (QStringList{"falha grave", "entrou"}));
    }
    // The first frame was filled under the restriction, so another one is built after the change.
    atual.Privileged = true;
    TUCFrame_Log log(UC());
    EXPECT_EQ(log.ComboUsuario->itemText(0), "Todos");
    EXPECT_EQ(log.DbGridLog->rowCount(), 4);
}

// Covers three things: which logins are listed, that a new login appears on refresh, and that a
// message goes to the selected user.
TEST_F(FramesAdministracaoTest, TheUsersLoggedFrameListsThisApplicationsLoginsAndSendsAMessage)
{
    // L3 differs in the application column, so ANA must be missing from the first list although
    // her login is in the table.
    const char* logados[] = {"('L1', '10', 'ZIDAZUZO', 'BALCAO01', '17/12/26 08:00')",
                             "('L2', '11', 'ZIDAZUZO', 'BALCAO02', '17/12/26 09:30')",
                             "('L3', '12', 'OUTRO', 'BALCAO03', '17/12/26 10:00')"};
    for (const char* l : logados)
        Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER, UCAPPLICATIONID, UCCOMPUTADOR, UCDATA) "
                           "VALUES ") +
            QLatin1String(l));
    TFormUserPerf janela(UC());
    janela.show();
    ASSERT_FALSE(janela.lbUsuariosLogados->isHidden());
    janela.lbUsuariosLogados->click();
    auto* frame = qobject_cast<TUCFrame_UsersLogged*>(janela.FrameAtual());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Coluna(frame->DbGridUsersLogged, 0), (QStringList{"Nome JOSE", "Nome MARIA"}));
    EXPECT_EQ(Coluna(frame->DbGridUsersLogged, 1), (QStringList{"JOSE", "MARIA"}));
    EXPECT_EQ(Coluna(frame->DbGridUsersLogged, 2), (QStringList{"BALCAO02", "BALCAO01"}));
    EXPECT_EQ(Coluna(frame->DbGridUsersLogged, 3), (QStringList{"17/12/26 09:30", "17/12/26 08:00"}));
    // Without a messages component there is nobody to send through.
    EXPECT_TRUE(frame->BtnMessage->isHidden());

    // The same user now has a login under this application, and the refresh button brings her into
    // the list.
    Sql("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER, UCAPPLICATIONID, UCCOMPUTADOR, UCDATA) VALUES "
        "('L4', '12', 'ZIDAZUZO', 'BALCAO04', '17/12/26 11:00')");
    frame->BtnRefresh->click();
    EXPECT_EQ(Coluna(frame->DbGridUsersLogged, 1), (QStringList{"ANA", "JOSE", "MARIA"}));

    // The table name and the control are set before Loaded is called. The component is declared
    // before the second frame, so it is destroyed after it.
    TUCApplicationMessage mensagens;
    mensagens.TableMessages = "UC_MENSAGENS";
    mensagens.UserControl = &UC();
    mensagens.Loaded();
    // The frame opened earlier was built with no messages component, so the button is checked on a
    // new one.
    TUCFrame_UsersLogged comMensagens(UC());
    EXPECT_FALSE(comMensagens.BtnMessage->isHidden());
    Seleciona(comMensagens.DbGridUsersLogged, "JOSE", 1);
    QString pergunta;
    // Stands in for the text prompt: it keeps the title and question it was given, writes the
    // message and returns true as if confirmed.
    DefinePedeTexto([&](const QString& p_Titulo, const QString& p_Pergunta, QString& p_Texto) {
        pergunta = p_Titulo + "|" + p_Pergunta;
        p_Texto = "Passe no balcão 2";
        return true;
    });
    comMensagens.BtnMessage->click();
    // The function above holds a reference to a local variable, so it is taken out before the test
    // ends.
    DefinePedeTexto(nullptr);
    EXPECT_EQ(pergunta, "Mensagem|Digite a mensagem");
    // The message is addressed to 11, the id of the selected JOSE, and the subject is set without
    // being asked for.
    EXPECT_EQ(Escalar("SELECT UCIDUSER_TO || '|' || UCASSUNTO || '|' || UCMENSAGEM FROM UC_MENSAGENS").toString(),
              "11|Mensagem do Sistema|Passe no balcão 2");
}

// Rights are stored under two module values, 'ZIDAZUZO' and 'ZIDAZUZO:ZUZADADI'. The test opens
// the editor for a user and for a profile and compares the rights it has loaded.
TEST_F(FramesAdministracaoTest, AccessButtonsOpenTheRightsEditorWithTheRightsOfBothModuleValues)
{
    Sql("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE) VALUES (10, 'ZIDAZUZO', 'ActnTrocarSenha')");
    Sql("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE) VALUES (10, 'ZIDAZUZO:ZUZADADI', 'ActnJornal')");
    Sql("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE) VALUES (50, 'ZIDAZUZO:ZUZADADI', 'ActnCidade')");
    // The values are copied out while the editor is open, so the checks after the click do not
    // touch the dialog.
    struct TAberto {
        int id = 0;
        QString descricao, nome;
        QStringList proprios, perfil;
        bool semPerfil = false;
    } aberto;
    int aberturas = 0;
    m_Modal = [&](QDialog& p_J) {
        auto* e = qobject_cast<TUserPermis*>(&p_J);
        // Other dialogs are turned away uncounted. The editor is rejected too, after it has been
        // read, so nothing is saved between one opening and the next.
        if (!e)
            return int(QDialog::Rejected);
        ++aberturas;
        aberto = {e->FTempIdUser, e->LbDescricao->text(), e->lbUser->text(), Nomes(e->DSPermiss),
                  Nomes(e->DSPerfil), e->DSPerfil == nullptr};
        return int(QDialog::Rejected);
    };
    // A supervisor of users opens the editor.
    Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) VALUES "
                       "(1, 'ZIDAZUZO', 'frmUC_Usuarios', 'BtnPermissoes', '%1')")
            .arg(HashSenha(QStringLiteral("1frmUC_UsuariosBtnPermissoes"))));
    // This id must match the row just inserted and the start of its hashed text, which joins "1",
    // "frmUC_Usuarios" and "BtnPermissoes".
    UC().CurrentUser().UserID = 1;
    UC().CurrentUser().Privileged = true;
    TFormUserPerf janela(UC());
    janela.show();
    auto* usuarios = qobject_cast<TUCFrame_User*>(janela.FrameAtual());
    ASSERT_NE(usuarios, nullptr);
    // The protected administrator's rights are for the administrator alone.
    Seleciona(usuarios->DbGridUser, "ADMINISTRADOR", 1);
    EXPECT_FALSE(usuarios->BtAcess->isEnabled());
    Seleciona(usuarios->DbGridUser, "MARIA", 1);
    usuarios->BtAcess->click();
    ASSERT_EQ(aberturas, 1);
    EXPECT_EQ(aberto.id, 10);
    EXPECT_EQ(aberto.nome, "MARIA");
    EXPECT_EQ(aberto.descricao, "Permissões do Usuário :");
    // What the editor does not show it would delete on saving: both module values are read.
    EXPECT_EQ(aberto.proprios, (QStringList{"ActnJornal", "ActnTrocarSenha"}));
    // MARIA has profile 50, whose right is listed apart from her own. Her ActnCidade under module
    // 'M' is in neither module value and does not appear among her own.
    EXPECT_EQ(aberto.perfil, QStringList{"ActnCidade"});
    EXPECT_EQ(usuarios->IdSelecionado(), 10);

    janela.lbPerfil->click();
    auto* perfis = qobject_cast<TFrame_Profile*>(janela.FrameAtual());
    ASSERT_NE(perfis, nullptr);
    Seleciona(perfis->DbGridPerf, "Nome ESCREVENTES");
    // The double click is emitted by hand with the current row, which the selection just above has
    // set.
    emit perfis->DbGridPerf->cellDoubleClicked(perfis->DbGridPerf->currentRow(), 0);
    ASSERT_EQ(aberturas, 2);
    EXPECT_EQ(aberto.id, 50);
    EXPECT_EQ(aberto.descricao, "Permissões do Perfil :");
    // The right seen above as coming from the profile is now the profile's own.
    EXPECT_EQ(aberto.proprios, QStringList{"ActnCidade"});
    // A profile has no profile above it. The flag is needed because the name list would also be
    // empty for a dataset without rows.
    EXPECT_TRUE(aberto.semPerfil);
    perfis->BtnAcePer->click();
    EXPECT_EQ(aberturas, 3);
    EXPECT_EQ(perfis->IdSelecionado(), 50);
}

// Changes, clears and sets a profile through the user dialog and reads the link in module 1 after
// each save.
TEST_F(FramesAdministracaoTest, TheUserDialogsProfileIsTheUsersProfileInThisModule)
{
    // A profile in another module stays whatever this module's becomes.
    Sql("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (3, 10, 2, 51)");
    // Links 1 to 3 were inserted with fixed ids, so the generator is moved to 3 and the next link
    // saved gets 4.
    Sql("SET GENERATOR UC_IDUSERPERFMOD_GEN TO 3");
    // LIST joins the profiles found in module 1, so a second link left beside the first would read
    // "51,51" and not "51". A missing link and one with a null profile both give empty text.
    const auto perfilNoModulo = [this](int p_Id) {
        return Escalar(QStringLiteral("SELECT LIST(UCPROFILE) FROM UC_USERPERFILMOD WHERE UCIDUSER = %1 AND "
                                      "UC_IDMODULO = 1")
                           .arg(p_Id))
            .toString();
    };
    TFormUserPerf janela(UC());
    janela.show();
    auto* frame = qobject_cast<TUCFrame_User*>(janela.FrameAtual());
    Seleciona(frame->DbGridUser, "MARIA", 1);
    QStringList vistos;
    // Opens the alteration dialog, notes what it offers and what it has selected, applies the
    // change and saves. The change is copied into the handler, because m_Modal keeps the handler
    // after this call returns.
    const auto altera = [&](std::function<void(TfrmIncluirUsuario&)> p_Muda) {
        m_Modal = [&, p_Muda](QDialog& p_J) {
            auto& d = static_cast<TfrmIncluirUsuario&>(p_J);
            // Noted before the change, so it shows what the previous save left. The first entry
            // reads "Nome CAIXA,Nome ESCREVENTES=Nome ESCREVENTES".
            vistos << Itens(d.ComboPerfil).join(",") + "=" + d.ComboPerfil->currentText();
            p_Muda(d);
            d.BtGravar->click();
            return d.result();
        };
        frame->BtAlt->click();
    };
    altera([](TfrmIncluirUsuario& d) { d.ComboPerfil->setCurrentIndex(d.ComboPerfil->findText("Nome CAIXA")); });
    EXPECT_EQ(vistos.value(0), "Nome CAIXA,Nome ESCREVENTES=Nome ESCREVENTES");
    EXPECT_EQ(perfilNoModulo(10), "51");
    altera([](TfrmIncluirUsuario& d) { d.BtLimpaPerfil->click(); });
    EXPECT_EQ(vistos.value(1), "Nome CAIXA,Nome ESCREVENTES=Nome CAIXA");
    EXPECT_EQ(perfilNoModulo(10), "");
    // This select returns the profile's id itself and not a count: 51 is the link in module 2,
    // untouched by both saves.
    EXPECT_EQ(Conta("SELECT UCPROFILE FROM UC_USERPERFILMOD WHERE UCIDUSER = 10 AND UC_IDMODULO = 2"), 51);

    // A user added with a profile has it from the same save.
    Sql("SET GENERATOR GEN_UCIDUSER TO 400");
    // Adding a user opens the user dialog and then the password form, so the handler must answer
    // both.
    m_Modal = [](QDialog& p_J) {
        if (auto* s = qobject_cast<TSenhaForm*>(&p_J)) {
            s->EditSenha->setText("primeira");
            s->EditConfirma->setText("primeira");
            s->BtOk->click();
            return s->result();
        }
        auto& d = static_cast<TfrmIncluirUsuario&>(p_J);
        d.EditNome->setText("Rita");
        d.EditLogin->setText("RITA");
        d.ComboPerfil->setCurrentIndex(d.ComboPerfil->findText("Nome ESCREVENTES"));
        d.BtGravar->click();
        return d.result();
    };
    frame->BtAdic->click();
    // The generator was set to 400, so RITA is 401. If the check fails, the messages recorded are
    // printed to show what refused the save.
    EXPECT_EQ(perfilNoModulo(401), "50") << Textos().join("|").toStdString();

    // Without profiles the dialog offers none and an alteration leaves the link alone.
    UC().UserProfile.Active = false;
    Seleciona(frame->DbGridUser, "JOSE", 1);
    // The window was opened while profiles were on. The dialog opened now must follow the flag as
    // it stands.
    bool oculto = false;
    m_Modal = [&](QDialog& p_J) {
        auto& d = static_cast<TfrmIncluirUsuario&>(p_J);
        oculto = d.ComboPerfil->isHidden();
        d.BtGravar->click();
        return d.result();
    };
    frame->BtAlt->click();
    EXPECT_TRUE(oculto);
    // JOSE's link from the fixture is still there although the save had no profile to offer.
    EXPECT_EQ(perfilNoModulo(11), "50");
}

}  // namespace
