#pragma once
// The editors through which a clerk deletes wrong entries of the local
// lists of doctors, places of death and declarants. Each lists the entries
// of the one name its opener gives, the clerk ticks the wrong ones and
// "Excluir" takes them out of the list, rewrites the file (keeping what
// other workstations added since the load) and closes with the cancel
// result, on which the opener reloads the list; "Fechar" changes nothing.
#include "registers/listas/ListasLocais.h"

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

// The texts the editors list and match, one per entry.
QString TextoItemMedico(const TMemoryMedicos& p_Medico);
QString TextoItemLocalObito(const TMemoryLocalObito& p_Local);
// Dates as dd/mm/yyyy, a missing one as 30/12/1899; CPF before CNH.
QString TextoItemDeclarante(const TMemoryDeclarantes& p_Declarante);

class TFrmManutencaoListaLocal : public QDialog {
    Q_OBJECT
public:
    QListWidget* ChkLstBx;
    QPushButton* BtBtnExcluir;
    QPushButton* BtBtnFechar;

    // Fills the check list with the entries of the editor's name (exact).
    void FormShow();
    // Deletes the ticked entries (one list entry for each, the last match
    // first), rewrites the file, closes with the cancel result.
    void BtBtnExcluirClick();

protected:
    TFrmManutencaoListaLocal(QWidget* p_Pai, const QString& p_Nome, const QString& p_Titulo,
                             const QString& p_NomeLista, bool p_Redimensiona);
    void showEvent(QShowEvent* e) override;
    // The editor's name as the opener set it.
    virtual QString Nome() const = 0;
    // The item texts of the entries whose first field is p_Nome, in list order.
    virtual QStringList Textos(const QString& p_Nome) = 0;
    // Removes the last entry whose item text is p_Texto.
    virtual void Remove(const QString& p_Texto) = 0;
    virtual void GravaManutencao() = 0;
};

class TFrmManutencaoMedicosCRM : public TFrmManutencaoListaLocal {
    Q_OBJECT
public:
    explicit TFrmManutencaoMedicosCRM(QWidget* p_Pai = nullptr);
    static void Registra();
    QString gv_NomeMedico;
    QListWidget* ChkLstBxMedicosCRM;

protected:
    QString Nome() const override { return gv_NomeMedico; }
    QStringList Textos(const QString& p_Nome) override;
    void Remove(const QString& p_Texto) override;
    void GravaManutencao() override;
};

class TFrmManutencaoLocalObito : public TFrmManutencaoListaLocal {
    Q_OBJECT
public:
    explicit TFrmManutencaoLocalObito(QWidget* p_Pai = nullptr);
    static void Registra();
    QString gv_Estabelecimento;
    QListWidget* ChkLstBxLocalObito;

protected:
    QString Nome() const override { return gv_Estabelecimento; }
    QStringList Textos(const QString& p_Nome) override;
    void Remove(const QString& p_Texto) override;
    void GravaManutencao() override;
};

class TFrmManutencaoDeclarante : public TFrmManutencaoListaLocal {
    Q_OBJECT
public:
    explicit TFrmManutencaoDeclarante(QWidget* p_Pai = nullptr);
    static void Registra();
    QString gv_Declarante;
    QListWidget* ChkLstBxDeclarante;

protected:
    QString Nome() const override { return gv_Declarante; }
    QStringList Textos(const QString& p_Nome) override;
    void Remove(const QString& p_Texto) override;
    void GravaManutencao() override;
};
