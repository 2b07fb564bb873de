#include "KalvexDlg.h"

#include "Resource.h"
#include "toolkit/ResourceLoad.h"

namespace {

constexpr double kMinHeight = 0.0;    // cm
constexpr double kMaxHeight = 150.0;  // cm

}  // namespace

CKalvexDlg::CKalvexDlg(CWnd* parent)
    : CDialog(IDD_KALVEX_DIALOG, parent),
      m_dHeight(0.0),
      m_dTime(0.0),
      m_dR(0.0),
      m_dTotalMass(0.0),
      m_dPixPerCm(0.0),
      m_hIcon(LoadIcon(IDR_MAINFRAME)) {}

CKalvexDlg::~CKalvexDlg() = default;

void CKalvexDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLIDER, m_slider);
    DDX_Text(pDX, IDC_HEIGHT, m_dHeight);
    DDV_MinMaxDouble(pDX, m_dHeight, kMinHeight, kMaxHeight);
    DDX_Text(pDX, IDC_TIME, m_dTime);
    DDX_Text(pDX, IDC_RADIUS, m_dR);
    DDX_Text(pDX, IDC_MASS, m_dTotalMass);
}
