/*
 * Keeps the window texts as plain QString members and reaches them through per-class tables
 * instead of naming each member in code. A group passes itself as the template argument of
 * TUCGrupoTextos, and the base walks the group's Textos() table, reading and writing members
 * through the pointers in it. TUCUserSettings gathers the groups in one object, next to the column
 * type names of the chosen database. TUserControl fills the blanks in its constructor and
 * overwrites texts when its language changes. A new text needs both a member and a table row;
 * without the row the shared loops pass it by.
 */
#pragma once
// Every caption, label and message of the user-control windows, grouped by
// window. Defaults come from the language table by key; a text given before
// the component fills them keeps its value.
#include "users/control/UCIdiomaTabela.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <span>

// One text setting of a group and the key of its default.
template <class T>
struct TUCTextoChave {
    // Points to a QString member, so a table cannot list a QStringList or a nested group; those
    // have to be handled outside the shared loops.
    QString T::*campo;
    // Only the pointer is kept, so the key must live as long as the table, as a string literal
    // does. It is read as Latin-1.
    const char* chave;
};

// What every group does with its texts: fill the empty ones, or overwrite
// them all, from a language.
template <class T>
class TUCGrupoTextos {
public:
    // Null and empty texts both count as missing, so a caption blanked on purpose is filled too.
    // With BtOk set to "Entrar" and BtCancel empty, only BtCancel changes. Once the texts are
    // filled, a second call with another language leaves them in the first one; use AplicaIdioma
    // to switch.
    void PreencheVazios(TUCLanguage p_Idioma)
    {
        for (const auto& t : T::Textos())
            if ((static_cast<T*>(this)->*t.campo).isEmpty())
                static_cast<T*>(this)->*t.campo = TextoIdioma(p_Idioma, QString::fromLatin1(t.chave));
    }
    // Has no test for empty texts, so captions set by the program are lost here and must be set
    // again after a language change.
    void AplicaIdioma(TUCLanguage p_Idioma)
    {
        for (const auto& t : T::Textos())
            static_cast<T*>(this)->*t.campo = TextoIdioma(p_Idioma, QString::fromLatin1(t.chave));
    }
};

// Derives from TUCGrupoTextos directly because its Assign leaves a text out; the Assign of
// TUCGrupoSimples would copy whatever the table lists.
class TUCChangePassError : public TUCGrupoTextos<TUCChangePassError> {
public:
    QString InvalidCurrentPassword, NewPasswordError, NewEqualCurrent, PasswordRequired, MinPasswordLength,
        InvalidNewPassword;
    // A span does not own its rows, so the table behind it must have static storage.
    static std::span<const TUCTextoChave<TUCChangePassError>> Textos();
    // Every text but InvalidNewPassword.
    void Assign(const TUCChangePassError& p_Origem);
};

// PreencheVazios and AplicaIdioma are declared again here and hide the base versions. They are not
// virtual: a call through a TUCGrupoTextos reference would run only the table loop and miss the
// nested group and the initial message.
class TUCUserCommonMSG : public TUCGrupoTextos<TUCUserCommonMSG> {
public:
    QString AutoLogonError;
    TUCChangePassError ChangePasswordError;
    QString InvalidLogin, InactiveLogin;
    // One entry per line of text. Being a list, it has no row in the table and gets its default
    // through CHAVE_MENSAGEM_INICIAL.
    QStringList InitialMessage;
    QString MaxLoginAttemptsError, PasswordChanged, BlankPassword, UsuarioExiste, PasswordExpired, ForcaTrocaSenha;

    static std::span<const TUCTextoChave<TUCUserCommonMSG>> Textos();
    static constexpr const char* CHAVE_MENSAGEM_INICIAL = "Const_Men_MsgInicial";
    // Every text but AutoLogonError; the password errors by their own rule.
    void Assign(const TUCUserCommonMSG& p_Origem);
    void PreencheVazios(TUCLanguage p_Idioma);
    // Every text but ForcaTrocaSenha, the initial message included.
    void AplicaIdioma(TUCLanguage p_Idioma);
};

// Mixes table-driven texts with pictures. The inherited loops see only QString members, so filling
// or changing the language never touches the pictures.
class TUCLoginFormMSG : public TUCGrupoTextos<TUCLoginFormMSG> {
public:
    QString WindowCaption, LabelUser, LabelPassword, BtOk, BtCancel, LabelTentativa, LabelTentativas;
    static std::span<const TUCTextoChave<TUCLoginFormMSG>> Textos();
    // Every text but the two attempt labels; the pictures stay.
    void Assign(const TUCLoginFormMSG& p_Origem);
    const QImage& TopImage() const { return m_TopImage; }
    const QImage& LeftImage() const { return m_LeftImage; }
    const QImage& BottomImage() const { return m_BottomImage; }
    // copy() makes a deep copy, so the stored picture stays valid even when the caller's QImage
    // wraps a buffer that is freed later. A null image gives a null image, which removes the
    // picture.
    void SetTopImage(const QImage& p_Imagem) { m_TopImage = p_Imagem.copy(); }
    void SetLeftImage(const QImage& p_Imagem) { m_LeftImage = p_Imagem.copy(); }
    void SetBottomImage(const QImage& p_Imagem) { m_BottomImage = p_Imagem.copy(); }

private:
    // Null until set, so a reader should test isNull() before drawing.
    QImage m_TopImage, m_LeftImage, m_BottomImage;
};

// The groups whose Assign copies every text.
template <class T>
class TUCGrupoSimples : public TUCGrupoTextos<T> {
public:
    // Copies by table row, empty texts included, so an empty source text blanks the one here. A
    // member left out of Textos() keeps its old value.
    void Assign(const T& p_Origem)
    {
        for (const auto& t : T::Textos())
            static_cast<T*>(this)->*t.campo = p_Origem.*t.campo;
    }
};

class TUCCadUserFormMSG : public TUCGrupoSimples<TUCCadUserFormMSG> {
public:
    QString WindowCaption, LabelDescription, ColName, ColLogin, ColEmail, BtAdd, BtChange, BtDelete, BtRights,
        BtPassword, BtClose, PromptDelete, PromptDelete_WindowCaption;
    static std::span<const TUCTextoChave<TUCCadUserFormMSG>> Textos();
};

class TUCAddUserFormMSG : public TUCGrupoSimples<TUCAddUserFormMSG> {
public:
    QString WindowCaption, LabelAdd, LabelChange, LabelName, LabelLogin, LabelEmail, LabelPerfil, CheckPrivileged,
        BtSave, BtCancel, CheckExpira, Day, ExpiredIn, LabelStatus, StatusActive, StatusDisabled;
    static std::span<const TUCTextoChave<TUCAddUserFormMSG>> Textos();
};

class TUCAddProfileFormMSG : public TUCGrupoSimples<TUCAddProfileFormMSG> {
public:
    QString WindowCaption, LabelAdd, LabelChange, LabelName, BtSave, BtCancel;
    static std::span<const TUCTextoChave<TUCAddProfileFormMSG>> Textos();
};

class TUCProfileUserFormMSG : public TUCGrupoSimples<TUCProfileUserFormMSG> {
public:
    QString WindowCaption, LabelDescription, ColProfile, BtAdd, BtChange, BtDelete, BtRights, PromptDelete,
        PromptDelete_WindowCaption, BtClose;
    static std::span<const TUCTextoChave<TUCProfileUserFormMSG>> Textos();
};

class TUCPermissFormMSG : public TUCGrupoSimples<TUCPermissFormMSG> {
public:
    QString WindowCaption, LabelUser, LabelProfile, PageMenu, PageActions, PageControls, BtUnlock, BtLock, BtSave,
        BtCancel;
    static std::span<const TUCTextoChave<TUCPermissFormMSG>> Textos();
};

class TUCTrocaSenhaFormMSG : public TUCGrupoSimples<TUCTrocaSenhaFormMSG> {
public:
    QString WindowCaption, LabelDescription, LabelCurrentPassword, LabelNewPassword, LabelConfirm, BtSave, BtCancel;
    static std::span<const TUCTextoChave<TUCTrocaSenhaFormMSG>> Textos();
};

class TUCResetPassword : public TUCGrupoSimples<TUCResetPassword> {
public:
    QString WindowCaption, LabelPassword;
    static std::span<const TUCTextoChave<TUCResetPassword>> Textos();
};

class TUCLogControlFormMSG : public TUCGrupoSimples<TUCLogControlFormMSG> {
public:
    QString WindowCaption, LabelDescription, LabelUser, LabelDate, LabelLevel, ColAppID, ColLevel, ColMessage,
        ColUser, ColDate, BtFilter, BtDelete, BtClose, PromptDelete, PromptDelete_WindowCaption, OptionUserAll,
        OptionLevelLow, OptionLevelNormal, OptionLevelHigh, OptionLevelCritic, DeletePerformed;
    static std::span<const TUCTextoChave<TUCLogControlFormMSG>> Textos();
};

// Three windows share this group, hence the prefixes: MsgsForm_, MsgRec_ and MsgSend_ each need
// their own WindowCaption in one class.
class TUCAppMessagesMSG : public TUCGrupoSimples<TUCAppMessagesMSG> {
public:
    QString MsgsForm_BtNew, MsgsForm_BtReplay, MsgsForm_BtForward, MsgsForm_BtDelete, MsgsForm_BtClose,
        MsgsForm_WindowCaption, MsgsForm_ColFrom, MsgsForm_ColSubject, MsgsForm_ColDate, MsgsForm_PromptDelete,
        MsgsForm_PromptDelete_WindowCaption, MsgsForm_NoMessagesSelected, MsgsForm_NoMessagesSelected_WindowCaption,
        MsgRec_BtClose, MsgRec_WindowCaption, MsgRec_Title, MsgRec_LabelFrom, MsgRec_LabelDate, MsgRec_LabelSubject,
        MsgRec_LabelMessage, MsgSend_BtSend, MsgSend_BtCancel, MsgSend_WindowCaption, MsgSend_Title, MsgSend_GroupTo,
        MsgSend_RadioUser, MsgSend_RadioAll, MsgSend_GroupMessage, MsgSend_LabelSubject, MsgSend_LabelMessageText;
    static std::span<const TUCTextoChave<TUCAppMessagesMSG>> Textos();
};

class TUCCadUserLoggedMSG : public TUCGrupoSimples<TUCCadUserLoggedMSG> {
public:
    QString BtnMessage, BtnRefresh, BtnClose, LabelDescricao, LabelCaption, ColName, ColLogin, ColComputer, ColData,
        InputCaption, InputText, MsgSystem;
    static std::span<const TUCTextoChave<TUCCadUserLoggedMSG>> Textos();
};

// Choose a value through TUCUserSettings::SetBancoDados, so that the column type names follow it.
enum class TUCTypeBancoDados { Interbase, Firebird, MySql, PARADOX, Oracle, SqlServer, PostgreSQL };

// Where the user-control windows open.
enum class TUCWindowsPosition { poMainFormCenter, poScreenCenter, poDesigned };

// The groups are held by value, so plain assignment between two settings objects copies
// everything, pictures and database type included. Assign is much narrower, and the two are not
// interchangeable.
class TUCUserSettings {
public:
    TUCUserSettings();

    TUCAppMessagesMSG AppMessages;
    TUCUserCommonMSG CommonMessages;
    TUCLoginFormMSG Login;
    TUCLogControlFormMSG Log;
    TUCCadUserFormMSG UsersForm;
    TUCAddUserFormMSG AddChangeUser;
    TUCAddProfileFormMSG AddChangeProfile;
    TUCProfileUserFormMSG UsersProfile;
    TUCPermissFormMSG Rights;
    TUCTrocaSenhaFormMSG ChangePassword;
    TUCResetPassword ResetPassword;
    TUCWindowsPosition WindowsPosition = TUCWindowsPosition::poMainFormCenter;
    // TUserControl keeps a language of its own and passes that one to PreencheVazios and
    // AplicaIdioma; writing this field alone changes no text.
    TUCLanguage Language = TUCLanguage::ucPortuguesBr;
    TUCCadUserLoggedMSG UsersLogged;

    TUCTypeBancoDados BancoDados() const { return m_BancoDados; }
    // Recomputes the column types.
    void SetBancoDados(TUCTypeBancoDados p_Tipo);
    // The type names carry no length: CriaTableUserLogado adds it, as in Type_VarChar() followed
    // by "(50)".
    const QString& Type_Int() const { return m_TypeInt; }
    const QString& Type_Char() const { return m_TypeChar; }
    const QString& Type_VarChar() const { return m_TypeVarChar; }
    const QString& Type_Memo() const { return m_TypeMemo; }

    // Copies the common messages only.
    void Assign(const TUCUserSettings& p_Origem);
    // Fills every empty text from the language.
    void PreencheVazios(TUCLanguage p_Idioma);
    // Overwrites every text from the language, except ForcaTrocaSenha.
    void AplicaIdioma(TUCLanguage p_Idioma);

private:
    // Change it only through SetBancoDados; a direct write would leave the four type names below
    // on the previous database.
    TUCTypeBancoDados m_BancoDados = TUCTypeBancoDados::Firebird;
    QString m_TypeInt, m_TypeChar, m_TypeVarChar, m_TypeMemo;
};
