/*
 * Ties the text fields of each window or message group to keys of the language table, and holds
 * the settings object that drives all the groups together. Each Textos table pairs a field pointer
 * with a key, so copying can loop over the rows instead of naming every field. TUCUserSettings
 * passes a language on to its groups, either to fill what is empty or to replace what is there.
 * The common messages do more than the other groups, because they contain a nested group and a
 * message kept as lines. The settings also hold the column type names of the chosen database.
 */
#include "users/control/UCUserSettings.h"

// Assign walks this table too, so a field without a row here would not be copied by it.
// MinPasswordLength is a message text in this group, not the numeric limit of the same name in
// TUCUserPasswordChange.
std::span<const TUCTextoChave<TUCChangePassError>> TUCChangePassError::Textos()
{
    // Static because the returned span only points at the rows and owns nothing; a local array
    // would be gone when the caller starts to read. The same holds for every Textos below.
    static const TUCTextoChave<TUCChangePassError> textos[] = {
        {&TUCChangePassError::InvalidCurrentPassword, "Const_ErrPass_SenhaAtualInvalida"},
        {&TUCChangePassError::NewPasswordError, "Const_ErrPass_ErroNovaSenha"},
        {&TUCChangePassError::NewEqualCurrent, "Const_ErrPass_NovaIgualAtual"},
        {&TUCChangePassError::PasswordRequired, "Const_ErrPass_SenhaObrigatoria"},
        {&TUCChangePassError::MinPasswordLength, "Const_ErrPass_SenhaMinima"},
        {&TUCChangePassError::InvalidNewPassword, "Const_ErrPass_SenhaInvalida"},
    };
    return textos;
}

// The nested ChangePasswordError and the InitialMessage lines have no row here, so Assign,
// PreencheVazios and AplicaIdioma each handle them separately.
std::span<const TUCTextoChave<TUCUserCommonMSG>> TUCUserCommonMSG::Textos()
{
    // The keys need not share a prefix: ForcaTrocaSenha takes its text from a Const_ErrPass_ key
    // although it belongs to the common messages.
    static const TUCTextoChave<TUCUserCommonMSG> textos[] = {
        {&TUCUserCommonMSG::AutoLogonError, "Const_Men_AutoLogonError"},
        {&TUCUserCommonMSG::InvalidLogin, "Const_Men_LoginInvalido"},
        {&TUCUserCommonMSG::InactiveLogin, "Const_Men_LoginInativo"},
        {&TUCUserCommonMSG::MaxLoginAttemptsError, "Const_Men_MaxTentativas"},
        {&TUCUserCommonMSG::PasswordChanged, "Const_Men_SenhaAlterada"},
        {&TUCUserCommonMSG::BlankPassword, "Const_Men_SenhaDesabitada"},
        {&TUCUserCommonMSG::UsuarioExiste, "Const_Men_UsuarioExiste"},
        {&TUCUserCommonMSG::PasswordExpired, "Const_Men_PasswordExpired"},
        {&TUCUserCommonMSG::ForcaTrocaSenha, "Const_ErrPass_ForcaTrocaSenha"},
    };
    return textos;
}

// LabelTentativa and LabelTentativas are ordinary rows here, yet Assign leaves them out by
// comparing field pointers. Removing a row would therefore affect more than copying.
std::span<const TUCTextoChave<TUCLoginFormMSG>> TUCLoginFormMSG::Textos()
{
    static const TUCTextoChave<TUCLoginFormMSG> textos[] = {
        {&TUCLoginFormMSG::WindowCaption, "Const_Log_WindowCaption"},
        {&TUCLoginFormMSG::LabelUser, "Const_Log_LabelUsuario"},
        {&TUCLoginFormMSG::LabelPassword, "Const_Log_LabelSenha"},
        {&TUCLoginFormMSG::BtOk, "Const_Log_BtOK"},
        {&TUCLoginFormMSG::BtCancel, "Const_Log_BtCancelar"},
        {&TUCLoginFormMSG::LabelTentativa, "Const_Log_LabelTentativa"},
        {&TUCLoginFormMSG::LabelTentativas, "Const_Log_LabelTentativas"},
    };
    return textos;
}

// The name and login column keys are used again by TUCCadUserLoggedMSG, so changing those texts in
// the language table changes the headings of both groups.
std::span<const TUCTextoChave<TUCCadUserFormMSG>> TUCCadUserFormMSG::Textos()
{
    static const TUCTextoChave<TUCCadUserFormMSG> textos[] = {
        {&TUCCadUserFormMSG::WindowCaption, "Const_Cad_WindowCaption"},
        {&TUCCadUserFormMSG::LabelDescription, "Const_Cad_LabelDescricao"},
        {&TUCCadUserFormMSG::ColName, "Const_Cad_ColunaNome"},
        {&TUCCadUserFormMSG::ColLogin, "Const_Cad_ColunaLogin"},
        {&TUCCadUserFormMSG::ColEmail, "Const_Cad_ColunaEmail"},
        {&TUCCadUserFormMSG::BtAdd, "Const_Cad_BtAdicionar"},
        {&TUCCadUserFormMSG::BtChange, "Const_Cad_BtAlterar"},
        {&TUCCadUserFormMSG::BtDelete, "Const_Cad_BtExcluir"},
        {&TUCCadUserFormMSG::BtRights, "Const_Cad_BtPermissoes"},
        {&TUCCadUserFormMSG::BtPassword, "Const_Cad_BtSenha"},
        {&TUCCadUserFormMSG::BtClose, "Const_Cad_BtFechar"},
        {&TUCCadUserFormMSG::PromptDelete, "Const_Cad_ConfirmaExcluir"},
        {&TUCCadUserFormMSG::PromptDelete_WindowCaption, "Const_Cad_ConfirmaDelete_WindowCaption"},
    };
    return textos;
}

// Keys are compared as text without regard to case, and an unknown one gives an empty text. A key
// must therefore follow the spelling in the language table, not that of the field, as with
// CheckExpira and its key.
std::span<const TUCTextoChave<TUCAddUserFormMSG>> TUCAddUserFormMSG::Textos()
{
    static const TUCTextoChave<TUCAddUserFormMSG> textos[] = {
        {&TUCAddUserFormMSG::WindowCaption, "Const_Inc_WindowCaption"},
        {&TUCAddUserFormMSG::LabelAdd, "Const_Inc_LabelAdicionar"},
        {&TUCAddUserFormMSG::LabelChange, "Const_Inc_LabelAlterar"},
        {&TUCAddUserFormMSG::LabelName, "Const_Inc_LabelNome"},
        {&TUCAddUserFormMSG::LabelLogin, "Const_Inc_LabelLogin"},
        {&TUCAddUserFormMSG::LabelEmail, "Const_Inc_LabelEmail"},
        {&TUCAddUserFormMSG::LabelPerfil, "Const_Inc_LabelPerfil"},
        {&TUCAddUserFormMSG::CheckPrivileged, "Const_Inc_CheckPrivilegiado"},
        {&TUCAddUserFormMSG::BtSave, "Const_Inc_BtGravar"},
        {&TUCAddUserFormMSG::BtCancel, "Const_Inc_BtCancelar"},
        {&TUCAddUserFormMSG::CheckExpira, "Const_Inc_CheckEspira"},
        {&TUCAddUserFormMSG::Day, "Const_Inc_Dia"},
        {&TUCAddUserFormMSG::ExpiredIn, "Const_Inc_ExpiraEm"},
        {&TUCAddUserFormMSG::LabelStatus, "Const_Inc_LabelStatus"},
        {&TUCAddUserFormMSG::StatusActive, "Const_Inc_StatusActive"},
        {&TUCAddUserFormMSG::StatusDisabled, "Const_Inc_StatusDisabled"},
    };
    return textos;
}

// These keys start with Const_PInc_, those of the user group with Const_Inc_. Dropping the P still
// compiles and silently fetches the user window's text.
std::span<const TUCTextoChave<TUCAddProfileFormMSG>> TUCAddProfileFormMSG::Textos()
{
    static const TUCTextoChave<TUCAddProfileFormMSG> textos[] = {
        {&TUCAddProfileFormMSG::WindowCaption, "Const_PInc_WindowCaption"},
        {&TUCAddProfileFormMSG::LabelAdd, "Const_PInc_LabelAdicionar"},
        {&TUCAddProfileFormMSG::LabelChange, "Const_PInc_LabelAlterar"},
        {&TUCAddProfileFormMSG::LabelName, "Const_PInc_LabelNome"},
        {&TUCAddProfileFormMSG::BtSave, "Const_PInc_BtGravar"},
        {&TUCAddProfileFormMSG::BtCancel, "Const_PInc_BtCancelar"},
    };
    return textos;
}

// The order of the rows carries no meaning for the copying loops; the field pointer alone decides
// where a text goes. ColProfile, for instance, is bound to the key ending in ColunaNome.
std::span<const TUCTextoChave<TUCProfileUserFormMSG>> TUCProfileUserFormMSG::Textos()
{
    static const TUCTextoChave<TUCProfileUserFormMSG> textos[] = {
        {&TUCProfileUserFormMSG::WindowCaption, "Const_Prof_WindowCaption"},
        {&TUCProfileUserFormMSG::LabelDescription, "Const_Prof_LabelDescricao"},
        {&TUCProfileUserFormMSG::ColProfile, "Const_Prof_ColunaNome"},
        {&TUCProfileUserFormMSG::BtAdd, "Const_Prof_BtAdicionar"},
        {&TUCProfileUserFormMSG::BtChange, "Const_Prof_BtAlterar"},
        {&TUCProfileUserFormMSG::BtDelete, "Const_Prof_BtExcluir"},
        {&TUCProfileUserFormMSG::BtRights, "Const_Prof_BtPermissoes"},
        {&TUCProfileUserFormMSG::PromptDelete, "Const_Prof_ConfirmaExcluir"},
        {&TUCProfileUserFormMSG::PromptDelete_WindowCaption, "Const_Prof_ConfirmaDelete_WindowCaption"},
        {&TUCProfileUserFormMSG::BtClose, "Const_Prof_BtFechar"},
    };
    return textos;
}

// The compiler checks the field pointer of a row but not its key, so swapping the keys of BtUnlock
// and BtLock would build and show the opposite captions.
std::span<const TUCTextoChave<TUCPermissFormMSG>> TUCPermissFormMSG::Textos()
{
    static const TUCTextoChave<TUCPermissFormMSG> textos[] = {
        {&TUCPermissFormMSG::WindowCaption, "Const_Perm_WindowCaption"},
        {&TUCPermissFormMSG::LabelUser, "Const_Perm_LabelUsuario"},
        {&TUCPermissFormMSG::LabelProfile, "Const_Perm_LabelPerfil"},
        {&TUCPermissFormMSG::PageMenu, "Const_Perm_PageMenu"},
        {&TUCPermissFormMSG::PageActions, "Const_Perm_PageActions"},
        {&TUCPermissFormMSG::PageControls, "Const_Perm_PageControls"},
        {&TUCPermissFormMSG::BtUnlock, "Const_Perm_BtLibera"},
        {&TUCPermissFormMSG::BtLock, "Const_Perm_BtBloqueia"},
        {&TUCPermissFormMSG::BtSave, "Const_Perm_BtGravar"},
        {&TUCPermissFormMSG::BtCancel, "Const_Perm_BtCancelar"},
    };
    return textos;
}

// Holds only the window's own texts. The error messages for a rejected password are in
// TUCChangePassError, reached through the common messages.
std::span<const TUCTextoChave<TUCTrocaSenhaFormMSG>> TUCTrocaSenhaFormMSG::Textos()
{
    static const TUCTextoChave<TUCTrocaSenhaFormMSG> textos[] = {
        {&TUCTrocaSenhaFormMSG::WindowCaption, "Const_Troc_WindowCaption"},
        {&TUCTrocaSenhaFormMSG::LabelDescription, "Const_Troc_LabelDescricao"},
        {&TUCTrocaSenhaFormMSG::LabelCurrentPassword, "Const_Troc_LabelSenhaAtual"},
        {&TUCTrocaSenhaFormMSG::LabelNewPassword, "Const_Troc_LabelNovaSenha"},
        {&TUCTrocaSenhaFormMSG::LabelConfirm, "Const_Troc_LabelConfirma"},
        {&TUCTrocaSenhaFormMSG::BtSave, "Const_Troc_BtGravar"},
        {&TUCTrocaSenhaFormMSG::BtCancel, "Const_Troc_BtCancelar"},
    };
    return textos;
}

// The span takes its length from the array, so a group of two rows needs no count or end marker,
// and a row can be added without touching anything else.
std::span<const TUCTextoChave<TUCResetPassword>> TUCResetPassword::Textos()
{
    static const TUCTextoChave<TUCResetPassword> textos[] = {
        {&TUCResetPassword::WindowCaption, "Const_DefPass_WindowCaption"},
        {&TUCResetPassword::LabelPassword, "Const_DefPass_LabelSenha"},
    };
    return textos;
}

// The filter choices for all users and for the four levels are rows like the captions, so a change
// of language has to reach them as well.
std::span<const TUCTextoChave<TUCLogControlFormMSG>> TUCLogControlFormMSG::Textos()
{
    static const TUCTextoChave<TUCLogControlFormMSG> textos[] = {
        {&TUCLogControlFormMSG::WindowCaption, "Const_LogC_WindowCaption"},
        {&TUCLogControlFormMSG::LabelDescription, "Const_LogC_LabelDescricao"},
        {&TUCLogControlFormMSG::LabelUser, "Const_LogC_LabelUsuario"},
        {&TUCLogControlFormMSG::LabelDate, "Const_LogC_LabelData"},
        {&TUCLogControlFormMSG::LabelLevel, "Const_LogC_LabelNivel"},
        {&TUCLogControlFormMSG::ColAppID, "Const_LogC_ColunaAppID"},
        {&TUCLogControlFormMSG::ColLevel, "Const_LogC_ColunaNivel"},
        {&TUCLogControlFormMSG::ColMessage, "Const_LogC_ColunaMensagem"},
        {&TUCLogControlFormMSG::ColUser, "Const_LogC_ColunaUsuario"},
        {&TUCLogControlFormMSG::ColDate, "Const_LogC_ColunaData"},
        {&TUCLogControlFormMSG::BtFilter, "Const_LogC_BtFiltro"},
        {&TUCLogControlFormMSG::BtDelete, "Const_LogC_BtExcluir"},
        {&TUCLogControlFormMSG::BtClose, "Const_LogC_BtFechar"},
        {&TUCLogControlFormMSG::PromptDelete, "Const_LogC_ConfirmaExcluir"},
        {&TUCLogControlFormMSG::PromptDelete_WindowCaption, "Const_LogC_ConfirmaDelete_WindowCaption"},
        {&TUCLogControlFormMSG::OptionUserAll, "Const_LogC_Todos"},
        {&TUCLogControlFormMSG::OptionLevelLow, "Const_LogC_Low"},
        {&TUCLogControlFormMSG::OptionLevelNormal, "Const_LogC_Normal"},
        {&TUCLogControlFormMSG::OptionLevelHigh, "Const_LogC_High"},
        {&TUCLogControlFormMSG::OptionLevelCritic, "Const_LogC_Critic"},
        {&TUCLogControlFormMSG::DeletePerformed, "Const_LogC_ExcluirEfectuada"},
    };
    return textos;
}

// One group serves three windows, told apart by the field prefixes MsgsForm_, MsgRec_ and
// MsgSend_. Similar captions such as the two close buttons have separate keys and can differ.
std::span<const TUCTextoChave<TUCAppMessagesMSG>> TUCAppMessagesMSG::Textos()
{
    static const TUCTextoChave<TUCAppMessagesMSG> textos[] = {
        {&TUCAppMessagesMSG::MsgsForm_BtNew, "Const_Msgs_BtNew"},
        {&TUCAppMessagesMSG::MsgsForm_BtReplay, "Const_Msgs_BtReplay"},
        {&TUCAppMessagesMSG::MsgsForm_BtForward, "Const_Msgs_BtForward"},
        {&TUCAppMessagesMSG::MsgsForm_BtDelete, "Const_Msgs_BtDelete"},
        {&TUCAppMessagesMSG::MsgsForm_BtClose, "Const_Msgs_BtClose"},
        {&TUCAppMessagesMSG::MsgsForm_WindowCaption, "Const_Msgs_WindowCaption"},
        {&TUCAppMessagesMSG::MsgsForm_ColFrom, "Const_Msgs_ColFrom"},
        {&TUCAppMessagesMSG::MsgsForm_ColSubject, "Const_Msgs_ColSubject"},
        {&TUCAppMessagesMSG::MsgsForm_ColDate, "Const_Msgs_ColDate"},
        {&TUCAppMessagesMSG::MsgsForm_PromptDelete, "Const_Msgs_PromptDelete"},
        {&TUCAppMessagesMSG::MsgsForm_PromptDelete_WindowCaption, "Const_Msgs_PromptDelete_WindowCaption"},
        {&TUCAppMessagesMSG::MsgsForm_NoMessagesSelected, "Const_Msgs_NoMessagesSelected"},
        {&TUCAppMessagesMSG::MsgsForm_NoMessagesSelected_WindowCaption, "Const_Msgs_NoMessagesSelected_WindowCaption"},
        {&TUCAppMessagesMSG::MsgRec_BtClose, "Const_MsgRec_BtClose"},
        {&TUCAppMessagesMSG::MsgRec_WindowCaption, "Const_MsgRec_WindowCaption"},
        {&TUCAppMessagesMSG::MsgRec_Title, "Const_MsgRec_Title"},
        {&TUCAppMessagesMSG::MsgRec_LabelFrom, "Const_MsgRec_LabelFrom"},
        {&TUCAppMessagesMSG::MsgRec_LabelDate, "Const_MsgRec_LabelDate"},
        {&TUCAppMessagesMSG::MsgRec_LabelSubject, "Const_MsgRec_LabelSubject"},
        {&TUCAppMessagesMSG::MsgRec_LabelMessage, "Const_MsgRec_LabelMessage"},
        {&TUCAppMessagesMSG::MsgSend_BtSend, "Const_MsgSend_BtSend"},
        {&TUCAppMessagesMSG::MsgSend_BtCancel, "Const_MsgSend_BtCancel"},
        {&TUCAppMessagesMSG::MsgSend_WindowCaption, "Const_MsgSend_WindowCaption"},
        {&TUCAppMessagesMSG::MsgSend_Title, "Const_MsgSend_Title"},
        {&TUCAppMessagesMSG::MsgSend_GroupTo, "Const_MsgSend_GroupTo"},
        {&TUCAppMessagesMSG::MsgSend_RadioUser, "Const_MsgSend_RadioUser"},
        {&TUCAppMessagesMSG::MsgSend_RadioAll, "Const_MsgSend_RadioAll"},
        {&TUCAppMessagesMSG::MsgSend_GroupMessage, "Const_MsgSend_GroupMessage"},
        {&TUCAppMessagesMSG::MsgSend_LabelSubject, "Const_MsgSend_LabelSubject"},
        {&TUCAppMessagesMSG::MsgSend_LabelMessageText, "Const_MsgSend_LabelMessageText"},
    };
    return textos;
}

// Three rows borrow keys from other groups: BtnClose from the messages window, ColName and
// ColLogin from the user list. Each group still keeps its own copy of the text, so a later change
// to one field does not reach the other.
std::span<const TUCTextoChave<TUCCadUserLoggedMSG>> TUCCadUserLoggedMSG::Textos()
{
    static const TUCTextoChave<TUCCadUserLoggedMSG> textos[] = {
        {&TUCCadUserLoggedMSG::BtnMessage, "Const_UserLogged_BtnMsg"},
        {&TUCCadUserLoggedMSG::BtnRefresh, "Const_UserLogged_Refresh"},
        {&TUCCadUserLoggedMSG::BtnClose, "Const_Msgs_BtClose"},
        {&TUCCadUserLoggedMSG::LabelDescricao, "Const_UserLogged_LabelDescricao"},
        {&TUCCadUserLoggedMSG::LabelCaption, "Const_UserLogged_LabelCaption"},
        {&TUCCadUserLoggedMSG::ColName, "Const_Cad_ColunaNome"},
        {&TUCCadUserLoggedMSG::ColLogin, "Const_Cad_ColunaLogin"},
        {&TUCCadUserLoggedMSG::ColComputer, "Const_CadColuna_Computer"},
        {&TUCCadUserLoggedMSG::ColData, "Const_CadColuna_Data"},
        {&TUCCadUserLoggedMSG::InputCaption, "Const_UserLogged_InputCaption"},
        {&TUCCadUserLoggedMSG::InputText, "Const_UserLogged_InputText"},
        {&TUCCadUserLoggedMSG::MsgSystem, "Const_UserLogged_MsgSystem"},
    };
    return textos;
}

// Copies five of the six texts; InvalidNewPassword keeps the value this object already had.
void TUCChangePassError::Assign(const TUCChangePassError& p_Origem)
{
    for (const auto& t : Textos())
        if (t.campo != &TUCChangePassError::InvalidNewPassword)
            this->*t.campo = p_Origem.*t.campo;
}

// Copies eight of the nine rows, leaving AutoLogonError as it was, and then the two parts outside
// the table. Empty source texts are copied too and replace filled ones here.
void TUCUserCommonMSG::Assign(const TUCUserCommonMSG& p_Origem)
{
    for (const auto& t : Textos())
        if (t.campo != &TUCUserCommonMSG::AutoLogonError)
            this->*t.campo = p_Origem.*t.campo;
    // Goes through the nested group's own Assign, so its exception for InvalidNewPassword applies
    // here as well; a plain assignment would overwrite that text.
    ChangePasswordError.Assign(p_Origem.ChangePasswordError);
    InitialMessage = p_Origem.InitialMessage;
}

namespace {
// The initial message is kept as lines; the table holds it as one text.
QStringList LinhasDe(const QString& p_Texto)
{
    QString texto = p_Texto;
    // Line ends are unified before splitting, otherwise each line of a CRLF text would keep a
    // trailing carriage return. "A\r\nB" becomes "A\nB" and then the two lines A and B.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Empty parts are kept, so blank lines survive: "A\n\nB" gives three lines. An empty text
    // gives a list with one empty line, not an empty list.
    return texto.split(QLatin1Char('\n'));
}
}  // namespace

// Extends the inherited filling to the nested group and the initial message, which would otherwise
// stay empty.
void TUCUserCommonMSG::PreencheVazios(TUCLanguage p_Idioma)
{
    TUCGrupoTextos::PreencheVazios(p_Idioma);
    ChangePasswordError.PreencheVazios(p_Idioma);
    // Joining without a separator tests the content rather than the number of lines: no lines and
    // two empty lines both count as empty, while a single space counts as text and is kept.
    if (InitialMessage.join(QString()).isEmpty())
        InitialMessage = LinhasDe(TextoIdioma(p_Idioma, QString::fromLatin1(CHAVE_MENSAGEM_INICIAL)));
}

// Unlike PreencheVazios, this replaces the initial message even when it was customised.
// ForcaTrocaSenha alone is carried across the change of language.
void TUCUserCommonMSG::AplicaIdioma(TUCLanguage p_Idioma)
{
    // Must be read before the inherited call and written back after it; in any other order the
    // value held before the change would not be preserved.
    const QString forcaTroca = ForcaTrocaSenha;
    TUCGrupoTextos::AplicaIdioma(p_Idioma);
    ForcaTrocaSenha = forcaTroca;
    ChangePasswordError.AplicaIdioma(p_Idioma);
    InitialMessage = LinhasDe(TextoIdioma(p_Idioma, QString::fromLatin1(CHAVE_MENSAGEM_INICIAL)));
}

// Copies five of the seven texts; the two attempt labels keep this object's values.
void TUCLoginFormMSG::Assign(const TUCLoginFormMSG& p_Origem)
{
    for (const auto& t : Textos())
        if (t.campo != &TUCLoginFormMSG::LabelTentativa && t.campo != &TUCLoginFormMSG::LabelTentativas)
            this->*t.campo = p_Origem.*t.campo;
}

// Goes through the setter so that the database kind and its four type names agree from the start.
// No language is applied in this body.
TUCUserSettings::TUCUserSettings()
{
    SetBancoDados(TUCTypeBancoDados::Firebird);
}

// The kind and its type names change together, so they should be set through here only. Integer,
// char and varchar names are the same for every kind; only the memo type depends on the choice.
void TUCUserSettings::SetBancoDados(TUCTypeBancoDados p_Tipo)
{
    m_BancoDados = p_Tipo;
    m_TypeInt = QStringLiteral("INT");
    m_TypeChar = QStringLiteral("CHAR");
    m_TypeVarChar = QStringLiteral("VARCHAR");
    // There is no default branch: a new kind added to the enumeration without a case would keep
    // the memo type of the previous one. Going from MySql to such a kind would leave MEDIUMBLOB in
    // place.
    switch (p_Tipo) {
    // Interbase shares the Firebird branch, so both get the same text blob declaration.
    case TUCTypeBancoDados::Interbase:
    case TUCTypeBancoDados::Firebird:
        m_TypeMemo = QStringLiteral("BLOB SUB_TYPE 1 SEGMENT SIZE 1024");
        break;
    case TUCTypeBancoDados::MySql:
        m_TypeMemo = QStringLiteral("MEDIUMBLOB");
        break;
    case TUCTypeBancoDados::PARADOX:
        m_TypeMemo = QStringLiteral("BLOB(1024,1)");
        break;
    case TUCTypeBancoDados::Oracle:
        m_TypeMemo = QStringLiteral("LONG RAW");
        break;
    case TUCTypeBancoDados::SqlServer:
        m_TypeMemo = QStringLiteral("NTEXT");
        break;
    case TUCTypeBancoDados::PostgreSQL:
        m_TypeMemo = QStringLiteral("TEXT");
        break;
    }
}

// Takes over the common messages only, with the exceptions their own Assign makes. Window texts,
// Language and the database types stay as they are in this object.
void TUCUserSettings::Assign(const TUCUserSettings& p_Origem)
{
    CommonMessages.Assign(p_Origem.CommonMessages);
}

// Passes the language to every group but leaves Language unchanged, so filling gaps from one
// language does not alter the recorded choice. A new group has to be added both here and in
// AplicaIdioma.
void TUCUserSettings::PreencheVazios(TUCLanguage p_Idioma)
{
    AppMessages.PreencheVazios(p_Idioma);
    CommonMessages.PreencheVazios(p_Idioma);
    Login.PreencheVazios(p_Idioma);
    Log.PreencheVazios(p_Idioma);
    UsersForm.PreencheVazios(p_Idioma);
    AddChangeUser.PreencheVazios(p_Idioma);
    AddChangeProfile.PreencheVazios(p_Idioma);
    UsersProfile.PreencheVazios(p_Idioma);
    Rights.PreencheVazios(p_Idioma);
    ChangePassword.PreencheVazios(p_Idioma);
    ResetPassword.PreencheVazios(p_Idioma);
    UsersLogged.PreencheVazios(p_Idioma);
}

// Records the language and then hands it to the same twelve groups as PreencheVazios.
void TUCUserSettings::AplicaIdioma(TUCLanguage p_Idioma)
{
    // The choice is stored here and nowhere else in these methods; assigning Language directly
    // would change the record without changing a single text.
    Language = p_Idioma;
    AppMessages.AplicaIdioma(p_Idioma);
    CommonMessages.AplicaIdioma(p_Idioma);
    Login.AplicaIdioma(p_Idioma);
    Log.AplicaIdioma(p_Idioma);
    UsersForm.AplicaIdioma(p_Idioma);
    AddChangeUser.AplicaIdioma(p_Idioma);
    AddChangeProfile.AplicaIdioma(p_Idioma);
    UsersProfile.AplicaIdioma(p_Idioma);
    Rights.AplicaIdioma(p_Idioma);
    ChangePassword.AplicaIdioma(p_Idioma);
    ResetPassword.AplicaIdioma(p_Idioma);
    UsersLogged.AplicaIdioma(p_Idioma);
}
