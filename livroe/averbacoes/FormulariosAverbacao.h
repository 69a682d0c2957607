#pragma once
// The annotation forms of the four kinds of entry, each its own class
// created by name by the record form's "Averbação".
#include "livroe/averbacoes/FrmAverbacao.h"

class TFrmAverbaNascimento : public TFrmAverbacao {
    Q_OBJECT
public:
    explicit TFrmAverbaNascimento(QWidget* p_Pai = nullptr);
    static const TFormAverbacao& Form();
};

class TFrmAverbaObito : public TFrmAverbacao {
    Q_OBJECT
public:
    explicit TFrmAverbaObito(QWidget* p_Pai = nullptr);
    static const TFormAverbacao& Form();
};

class TFrmAverbaCasamento : public TFrmAverbacao {
    Q_OBJECT
public:
    explicit TFrmAverbaCasamento(QWidget* p_Pai = nullptr);
    static const TFormAverbacao& Form();
};

class TFrmAverbaLivroE : public TFrmAverbacao {
    Q_OBJECT
public:
    explicit TFrmAverbaLivroE(QWidget* p_Pai = nullptr);
    static const TFormAverbacao& Form();
};

// Registers the four classes under their names.
void RegistraFormulariosAverbacao();
