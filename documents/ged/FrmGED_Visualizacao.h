#pragma once
// The viewing form of a record's documents: the clerk ticks documents and
// fetches them into the working folder, whose list opens them; a lone
// document is fetched and opened at once.
#include "documents/ged/FrmGEDParametros.h"

#include <memory>

class QFileSystemModel;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class TDataSetMemoria;

class TFrmGED_Visualizacao : public TFrmGEDParametros {
    Q_OBJECT
public:
    explicit TFrmGED_Visualizacao(QWidget* p_Dono = nullptr);
    ~TFrmGED_Visualizacao() override;
    static void Registra();

    std::unique_ptr<TDataSetMemoria> gvo_ConsDoc;

    QListWidget* ChkLstBxDocumentos;
    QPushButton *BtnVisualizar, *BtnPropriedadesDocumento;
    QListView* ShlLstVwPastaGED;
    QFileSystemModel* m_Modelo;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int p_Resultado) override;

private:
    void Ativa();
    void Visualizar();

    bool m_Ativado = false;
};

// The properties of one document, filled by MostraPropriedadesDocumentoGED.
class TFrmPropriedadesDoc : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPropriedadesDoc(QWidget* p_Dono = nullptr);
    static void Registra();

    QLabel *LblNomeArquivo, *LblVersao, *LblDataCriacao, *LblOrigem, *LblUsuario;
};

// Registers the three document-management forms by class name.
void RegistraFormulariosGED();
