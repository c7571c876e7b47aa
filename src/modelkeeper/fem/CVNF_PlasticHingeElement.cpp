#include "modelkeeper/fem/CVNF_PlasticHingeElement.h"

#include "modelkeeper/loads/CVND_PlasticHinge.h"

CString CVNF_PlasticHingeElement::GetHingeName() const {
    return m_pHinge != nullptr ? m_pHinge->m_strName : CString();
}
