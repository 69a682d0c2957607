#pragma once
// The per-form rights component: locks the catalogued components of its form
// that the logged user and the user's profile have no valid row for.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class TCampoMemoria;
class TUserControl;
class QVariant;

enum class TUCNotAllowed { naInvisible, naDisabled };

// The text a locked field shows instead of its value.
inline const QString TEXTO_CAMPO_BLOQUEADO = QStringLiteral("(Campo Bloqueado)");
QString HideField(const TCampoMemoria& p_Campo, const QVariant& p_Valor);

class TUCControls : public QObject {
    Q_OBJECT
public:
    // p_Form owns the component; its objectName is the form name. Without a
    // user control the program's one serves. The rights apply when the form
    // is first shown, unless Loaded ran before.
    explicit TUCControls(QObject* p_Form, TUserControl* p_UserControl = nullptr);
    ~TUCControls() override;

    QString AccessType() const;
    QString ActiveForm() const;
    // The catalogue name: a second copy such as FrmCidade_2 takes FrmCidade's rights.
    QString FormName() const;
    static QString NomeFormularioBase(const QString& p_NomeForm);

    QString GroupName() const { return m_GroupName; }
    void SetGroupName(const QString& p_GroupName);
    TUserControl* UserControl() const { return m_UserControl; }
    void SetUserControl(TUserControl* p_UserControl) { m_UserControl = p_UserControl; }
    QString Components;
    TUCNotAllowed NotAllowed = TUCNotAllowed::naInvisible;

    // Applies the rights, then registers with the user control.
    void Loaded();
    void ApplyRights();
    void LockControls();
    void ListComponents(const QString& p_FormName, QStringList& p_Lista) const;

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    QObject* Form() const { return parent(); }
    // The form name as the catalogue (and so the rows) spell it.
    QString FormNameCatalogo() const;
    void LiberaComponente(const QString& p_Nome);
    void BloqueiaComponente(const QString& p_Nome);
    void Desregistra();

    QPointer<TUserControl> m_UserControl;
    QString m_GroupName;
    bool m_Carregado = false;
};
