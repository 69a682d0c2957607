#pragma once
// The socio-affective father and mother as the birth form holds them: the
// page with the two names and their add/alter and remove buttons, the two
// objects with their copies as loaded, and the steps the form runs inside
// its own operations: loading, the detail list of the save, the DELETE of a
// parent removed in this edit and the audit rows. Everything the save needs
// goes into the current script, so it is written with the entry or not at all.
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"

#include <QObject>

#include <memory>

class QPushButton;
class QWidget;
class TNascimentoCTR;
class TQZ_TextEdit;

// Where the entry shown comes from.
enum class TCargaSocioafetivo {
    Alteracao,  // a stored entry: its parents are read
    Inclusao,   // a new entry: two new objects
    Mantem      // a template copy or an import: the objects as the insertion prepared them
};

class TPaisSocioafetivos : public QObject {
    Q_OBJECT
public:
    // Builds the names and buttons on p_Pagina (the form's socio-affective page).
    explicit TPaisSocioafetivos(QWidget& p_Pagina);
    ~TPaisSocioafetivos() override;

    std::unique_ptr<TNasc_SocioAfetivoCTR> gvo_PaiSocioAfetivo;
    std::unique_ptr<TNasc_SocioAfetivoCTR> gvo_MaeSocioAfetivo;
    std::unique_ptr<TNasc_SocioAfetivoCTR> gvo_CopiaPaiSocioAfet;
    std::unique_ptr<TNasc_SocioAfetivoCTR> gvo_CopiaMaeSocioAfet;
    bool gv_ExcluiuPaiSocioAfet = false;
    bool gv_ExcluiuMaeSocioAfet = false;

    TQZ_TextEdit* QZ_TextEdit_PaiSocioafetivo;
    QPushButton* BtnCadastrarPaiSocioafetivo;
    QPushButton* BtnExcluirPaiSocioafetivo;
    TQZ_TextEdit* QZ_TextEdit_MaeSocioafetiva;
    QPushButton* BtnCadastrarMaeSocioafetiva;
    QPushButton* BtnExcluirMaeSocioafetiva;

    // p_Sexo "M" the father, "F" the mother.
    void AbreCadastroSocioafetivo(const QString& p_Sexo);
    void NomeSocioafetivoChange(const QString& p_Sexo);
    void BtnExcluirSocioafetivoClick(const QString& p_Sexo);

    // The loading step of the form's screen-from-object.
    void Carrega(TCargaSocioafetivo p_Carga, int p_CodNascimento);
    // The end of the form's object-from-screen: the present parents into the
    // entry's detail list (the entry refers to them, the form keeps them).
    void ParaEntrada(TNascimentoCTR& p_Entrada);
    // The alteration's DELETE of each parent removed in this edit.
    bool GeraScriptExclusao(int p_CodNascimento);
    // The audit rows of the parents, into the current script. False when a
    // row that was due could not be made (the save must stop).
    bool GeraLogAuditoria(int p_CodNascimento);

    // A parent counts as present when its name is not empty.
    static bool Presente(const TNasc_SocioAfetivoCTR* p_Pai);

private:
    struct TLado;
    TLado Lado(const QString& p_Sexo);
    void Prepara(std::unique_ptr<TNasc_SocioAfetivoCTR>& p_Objeto, std::unique_ptr<TNasc_SocioAfetivoCTR>& p_Copia,
                 int p_Codigo, bool p_Carrega);

    bool m_RemovidoPai = false;
    bool m_RemovidoMae = false;
};
