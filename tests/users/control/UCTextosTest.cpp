/*
 * Checks the language tables and the settings that take their texts from them. The first tests
 * read the tables directly: the names each language holds, the lookup by name and the order of the
 * pairs. The next follow the texts into the settings, where PreencheVazios fills what is empty,
 * SetLanguage overwrites and Assign copies a chosen part. The last one checks the column types
 * given for each kind of database. No test here opens a database, and the expected texts are
 * written out as the tables hold them, odd wording included.
 */
#include "users/control/UCIdiomaTabela.h"
#include "users/control/UCUserSettings.h"
#include "users/control/UserControl.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const TUCLanguage IDIOMAS[] = {TUCLanguage::ucPortuguesBr, TUCLanguage::ucEnglish, TUCLanguage::ucSpanish,
                               TUCLanguage::ucFrench};

TEST(UCIdiomaTabela, EveryLanguageHoldsTheSameNamesOnceEach)
{
    // Names go in upper case because the lookup ignores case: two names that differ only in case
    // would fall together and make the set smaller than the table.
    std::set<QString> portugues;
    const TTabelaIdioma pt = TabelaIdioma(TUCLanguage::ucPortuguesBr);
    for (std::size_t i = 0; i < pt.quantidade; ++i)
        portugues.insert(QString::fromLatin1(pt.pares[i].nome).toUpper());
    // Both counts are needed: 232 pairs and 232 different names together show that no name stands
    // twice. Adding a text to the tables means changing both numbers.
    EXPECT_EQ(pt.quantidade, 232u);
    EXPECT_EQ(portugues.size(), 232u);
    for (TUCLanguage idioma : IDIOMAS) {
        SCOPED_TRACE(int(idioma));
        const TTabelaIdioma t = TabelaIdioma(idioma);
        std::set<QString> nomes;
        for (std::size_t i = 0; i < t.quantidade; ++i) {
            nomes.insert(QString::fromLatin1(t.pares[i].nome).toUpper());
            EXPECT_FALSE(QString::fromUtf8(t.pares[i].texto).isEmpty()) << t.pares[i].nome;
        }
        // Comparing whole sets catches a name missing from a language as well as one that only
        // that language has.
        EXPECT_EQ(nomes, portugues);
    }
}

TEST(UCIdiomaTabela, LookUpByNameInEachLanguage)
{
    struct Caso {
        TUCLanguage idioma;
        const char* nome;
        const char* esperado;
    };
    // Case is ignored and nothing else: MsgExceptConnector with a space at the end finds nothing.
    // For that name the Spanish lookup is expected to give the Portuguese wording.
    const Caso casos[] = {
        // a name written in lower case is found
        {TUCLanguage::ucPortuguesBr, "msgexceptconnector", "Propriedade DataConnector não definida!"},
        {TUCLanguage::ucEnglish, "msgexceptconnector", "The property DataConnector not defined!"},
        {TUCLanguage::ucSpanish, "MSGEXCEPTCONNECTOR", "Propriedade DataConnector não definida!"},
        {TUCLanguage::ucFrench, "MsgExceptConnector", "La propriété \"DataConnector\" non défini!"},
        // the Spanish pair stands at another position, the name still finds it
        {TUCLanguage::ucSpanish, "Const_LogC_LabelData", "Fecha:"},
        {TUCLanguage::ucSpanish, "Const_LogC_LabelNivel", "Nivel mínimo: "},
        {TUCLanguage::ucPortuguesBr, "Const_LogC_LabelData", "Data :"},
        {TUCLanguage::ucEnglish, "Const_LogC_LabelData", "Date :"},
        {TUCLanguage::ucFrench, "Const_LogC_LabelData", "Date :"},
        // line breaks inside a text
        {TUCLanguage::ucPortuguesBr, "Const_Men_AutoLogonError",
         "Falha de Auto Logon!\r\nInforme um usuário e senha válidos."},
        {TUCLanguage::ucEnglish, "const_men_senhaalterada", "Password altered with success!"},
        {TUCLanguage::ucFrench, "Const_Troc_WindowCaption", "Sécurité"},
        // unknown names give an empty text in every language
        {TUCLanguage::ucPortuguesBr, "Const_NaoExiste", ""},
        {TUCLanguage::ucEnglish, "Const_NaoExiste", ""},
        {TUCLanguage::ucSpanish, "", ""},
        {TUCLanguage::ucFrench, "MsgExceptConnector ", ""},
        // a language outside the four speaks Portuguese
        {TUCLanguage(7), "Const_Men_LoginInvalido", "Usuário ou Senha inválidos!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(int(c.idioma)));
        EXPECT_EQ(TextoIdioma(c.idioma, QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado));
    }
}

TEST(UCIdiomaTabela, OnlyTheThreeSpanishLogLabelsStandInAnotherOrder)
{
    const TTabelaIdioma pt = TabelaIdioma(TUCLanguage::ucPortuguesBr);
    const TTabelaIdioma es = TabelaIdioma(TUCLanguage::ucSpanish);
    // An ASSERT, because the loop below reads both tables with one index and would run past the
    // end of a shorter one.
    ASSERT_EQ(pt.quantidade, es.quantidade);
    std::set<QString> fora;
    // Compares by position, and here case counts. When three names change places among themselves,
    // all three positions differ, so the set collects the three Portuguese names found there.
    for (std::size_t i = 0; i < pt.quantidade; ++i)
        if (qstrcmp(pt.pares[i].nome, es.pares[i].nome) != 0)
            fora.insert(QString::fromLatin1(pt.pares[i].nome));
    EXPECT_EQ(fora, (std::set<QString>{"Const_LogC_LabelData", "Const_LogC_LabelNivel", "Const_LogC_ColunaAppID"}));
}

// Every setting has a key of the table, so none is left empty after filling.
template <class T>
void ConfereChaves(const char* p_Grupo)
{
    // T needs a static Textos() whose entries carry the table key in chave; the group name only
    // labels a failure. Portuguese alone is enough, since the first test holds the names equal in
    // all four languages.
    for (const auto& t : T::Textos()) {
        SCOPED_TRACE(std::string(p_Grupo) + " " + t.chave);
        EXPECT_FALSE(TextoIdioma(TUCLanguage::ucPortuguesBr, QString::fromLatin1(t.chave)).isEmpty());
    }
}

TEST(TUCUserSettings, EveryKeyIsInTheTable)
{
    ConfereChaves<TUCChangePassError>("ChangePasswordError");
    ConfereChaves<TUCUserCommonMSG>("CommonMessages");
    ConfereChaves<TUCLoginFormMSG>("Login");
    ConfereChaves<TUCCadUserFormMSG>("UsersForm");
    ConfereChaves<TUCAddUserFormMSG>("AddChangeUser");
    ConfereChaves<TUCAddProfileFormMSG>("AddChangeProfile");
    ConfereChaves<TUCProfileUserFormMSG>("UsersProfile");
    ConfereChaves<TUCPermissFormMSG>("Rights");
    ConfereChaves<TUCTrocaSenhaFormMSG>("ChangePassword");
    ConfereChaves<TUCResetPassword>("ResetPassword");
    ConfereChaves<TUCLogControlFormMSG>("Log");
    ConfereChaves<TUCAppMessagesMSG>("AppMessages");
    ConfereChaves<TUCCadUserLoggedMSG>("UsersLogged");
    // The sizes are pinned because the loops above check only the keys that are listed: a setting
    // dropped from Textos would pass them unseen, but it changes a number here.
    EXPECT_EQ(TUCUserCommonMSG::Textos().size() + TUCChangePassError::Textos().size() + 1, 16u);
    EXPECT_EQ(TUCAppMessagesMSG::Textos().size(), 30u);
    EXPECT_EQ(TUCLogControlFormMSG::Textos().size(), 21u);
    EXPECT_EQ(TUCAddUserFormMSG::Textos().size(), 16u);
}

TEST(TUCUserSettings, AComponentFillsOnlyTheEmptyTexts)
{
    // Nothing sets a language or calls Loaded here, so these texts come from the constructor
    // alone, and they are the Portuguese ones.
    TUserControl uc;
    const TUCUserSettings& s = uc.UserSettings();
    EXPECT_EQ(s.AppMessages.MsgsForm_BtDelete, "&Excluir");
    EXPECT_EQ(s.AppMessages.MsgsForm_BtClose, "&Fechar");
    EXPECT_EQ(s.UsersLogged.BtnClose, "&Fechar");
    EXPECT_EQ(s.ChangePassword.WindowCaption, "Segurança");
    EXPECT_EQ(s.Rights.PageMenu, "Itens do Menu");
    EXPECT_EQ(s.Rights.PageActions, "Ações");
    EXPECT_EQ(s.Rights.PageControls, "Controles");
    // The %d stays in the stored text, as does the %s of the reset caption below; filling the
    // settings does not replace them.
    EXPECT_EQ(s.CommonMessages.ChangePasswordError.MinPasswordLength, "A senha deve conter no mínimo %d caracteres");
    EXPECT_EQ(s.ResetPassword.WindowCaption, "Definir senha do usuário : \"%s\"");
    // The Portuguese settings carry this caption in English, and the test holds it that way.
    EXPECT_EQ(s.UsersProfile.PromptDelete_WindowCaption, "Delete profile");
    EXPECT_EQ(s.Log.OptionLevelCritic, "Crítico");
    EXPECT_EQ(s.CommonMessages.InitialMessage,
              (QStringList{"ATENÇÃO Login Inicial:", "", "Usuário : :user", "Senha : :password", "",
                           "Defina as permissões para este usuário."}));

    // Unlike the component's settings, a bare object starts with empty texts, which is what lets
    // PreencheVazios fill BtCancel while it keeps BtOk.
    TUCUserSettings dado;
    dado.Login.BtOk = QStringLiteral("Entrar");
    dado.CommonMessages.InitialMessage = QStringList{"Bem-vindo"};
    dado.PreencheVazios(TUCLanguage::ucPortuguesBr);
    EXPECT_EQ(dado.Login.BtOk, "Entrar");
    EXPECT_EQ(dado.Login.BtCancel, "&Cancelar");
    // The message list counts as one value: a single given line keeps it from being filled, and no
    // default lines are added.
    EXPECT_EQ(dado.CommonMessages.InitialMessage, QStringList{"Bem-vindo"});
}

TEST(TUCUserSettings, ChangingTheLanguageOverwritesAllButForcaTrocaSenha)
{
    TUserControl uc;
    // A reference into the component, so what SetLanguage changes can be read through s without
    // fetching the settings again.
    TUCUserSettings& s = uc.UserSettings();
    s.CommonMessages.ForcaTrocaSenha = QStringLiteral("Troque a senha agora");
    s.Login.BtOk = QStringLiteral("Entrar");
    uc.SetLanguage(TUCLanguage::ucEnglish);
    EXPECT_EQ(uc.Language(), TUCLanguage::ucEnglish);
    // The language is kept in the component and in its settings, and the two must agree after a
    // change.
    EXPECT_EQ(s.Language, TUCLanguage::ucEnglish);
    EXPECT_EQ(s.CommonMessages.ForcaTrocaSenha, "Troque a senha agora");
    // The hand-set Entrar is lost here, whereas PreencheVazios would have kept it. Texts given by
    // the program must therefore be set after the language.
    EXPECT_EQ(s.Login.BtOk, "&OK");
    EXPECT_EQ(s.ChangePassword.WindowCaption, "Security");
    EXPECT_EQ(s.CommonMessages.InvalidLogin, "User invalids or password !");
    EXPECT_EQ(s.CommonMessages.ChangePasswordError.InvalidCurrentPassword, "Current password does not tally!");
    EXPECT_EQ(s.AppMessages.MsgsForm_BtDelete, "&Delete");
    EXPECT_EQ(s.CommonMessages.InitialMessage.first(), "ATTENTION, Inicial Login :");
    uc.SetLanguage(TUCLanguage::ucSpanish);
    EXPECT_EQ(s.Log.LabelDate, "Fecha:");
    EXPECT_EQ(s.CommonMessages.ForcaTrocaSenha, "Troque a senha agora");
}

TEST(TUCUserSettings, AssignRules)
{
    TUCUserSettings origem, destino;
    origem.PreencheVazios(TUCLanguage::ucEnglish);
    destino.PreencheVazios(TUCLanguage::ucPortuguesBr);
    destino.Assign(origem);
    // only the common messages, and of them not the auto-logon error nor the obvious-password rule
    EXPECT_EQ(destino.CommonMessages.InvalidLogin, "User invalids or password !");
    EXPECT_EQ(destino.CommonMessages.AutoLogonError, "Falha de Auto Logon!\r\nInforme um usuário e senha válidos.");
    EXPECT_EQ(destino.CommonMessages.ChangePasswordError.PasswordRequired, "The password is compulsory ");
    EXPECT_EQ(destino.CommonMessages.ChangePasswordError.InvalidNewPassword, "Proibido utilizar senhas obvias!");
    // This text is &OK in both languages, so it cannot tell whether Login was copied. The next
    // check can: a copy would have brought the English &Cancel.
    EXPECT_EQ(destino.Login.BtOk, "&OK");
    EXPECT_EQ(destino.Login.BtCancel, "&Cancelar");

    // Starts empty, so a text that this Assign does not copy shows up as empty. The two attempt
    // labels are such texts, while BtCancel is copied.
    TUCLoginFormMSG login;
    login.Assign(origem.Login);
    EXPECT_EQ(login.BtCancel, "&Cancel");
    EXPECT_TRUE(login.LabelTentativa.isEmpty());
    EXPECT_TRUE(login.LabelTentativas.isEmpty());
}

TEST(TUCUserSettings, DatabaseKindGivesTheMemoType)
{
    TUCUserSettings s;
    // Firebird is the kind in force before any call of SetBancoDados.
    EXPECT_EQ(s.BancoDados(), TUCTypeBancoDados::Firebird);
    EXPECT_EQ(s.Type_Memo(), "BLOB SUB_TYPE 1 SEGMENT SIZE 1024");
    const std::pair<TUCTypeBancoDados, const char*> casos[] = {
        {TUCTypeBancoDados::Oracle, "LONG RAW"},     {TUCTypeBancoDados::MySql, "MEDIUMBLOB"},
        {TUCTypeBancoDados::PARADOX, "BLOB(1024,1)"}, {TUCTypeBancoDados::SqlServer, "NTEXT"},
        {TUCTypeBancoDados::PostgreSQL, "TEXT"},     {TUCTypeBancoDados::Interbase, "BLOB SUB_TYPE 1 SEGMENT SIZE 1024"},
    };
    // One object goes through all the kinds, so each call must replace the memo type left by the
    // one before. The other three type names stay the same for every kind.
    for (const auto& [tipo, memo] : casos) {
        SCOPED_TRACE(memo);
        s.SetBancoDados(tipo);
        EXPECT_EQ(s.Type_Memo(), memo);
        EXPECT_EQ(s.Type_Int(), "INT");
        EXPECT_EQ(s.Type_Char(), "CHAR");
        EXPECT_EQ(s.Type_VarChar(), "VARCHAR");
    }
}

}  // namespace
