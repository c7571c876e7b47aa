#include "platform/afx/CException.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

CString WithFileName(const char* message, const CString& fileName) {
    if (fileName.IsEmpty()) return CString(message) + "。";
    return CString(message) + "：" + fileName;
}

}  // namespace

void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

CString CException::GetErrorMessage() const { return "发生未知错误。"; }

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0) return FALSE;
    const CString message = GetErrorMessage();
    const CString cut = message.Left(static_cast<int>(nMaxError - 1));
    std::memcpy(lpszError, cut.GetString(), static_cast<size_t>(cut.GetLength()) + 1);
    return TRUE;
}

CString CArchiveException::GetErrorMessage() const {
    switch (m_cause) {
    case none: return WithFileName("没有发生错误", m_strFileName);
    case readOnly: return WithFileName("试图写入一个用于读取的存档", m_strFileName);
    case endOfFile: return WithFileName("读取时意外到达文件末尾，文件不完整", m_strFileName);
    case writeOnly: return WithFileName("试图读取一个用于写入的存档", m_strFileName);
    case badIndex: return WithFileName("文件格式错误（对象索引无效）", m_strFileName);
    case badClass: return WithFileName("文件中的对象类型无效或未知", m_strFileName);
    case badSchema: return WithFileName("文件中的对象版本不受支持", m_strFileName);
    case bufferFull: return WithFileName("存档缓冲区已满", m_strFileName);
    default: return WithFileName("读写存档时发生错误", m_strFileName);
    }
}

CString CFileException::GetErrorMessage() const {
    switch (m_cause) {
    case none: return WithFileName("没有发生错误", m_strFileName);
    case fileNotFound: return WithFileName("找不到文件", m_strFileName);
    case badPath: return WithFileName("路径无效", m_strFileName);
    case tooManyOpenFiles: return WithFileName("打开的文件过多", m_strFileName);
    case accessDenied: return WithFileName("拒绝访问文件", m_strFileName);
    case invalidFile: return WithFileName("文件句柄无效", m_strFileName);
    case directoryFull: return WithFileName("目录已满", m_strFileName);
    case badSeek: return WithFileName("设置文件位置时出错", m_strFileName);
    case hardIO: return WithFileName("读写文件时发生硬件错误", m_strFileName);
    case sharingViolation: return WithFileName("文件正被占用", m_strFileName);
    case lockViolation: return WithFileName("文件区域已被锁定", m_strFileName);
    case diskFull: return WithFileName("磁盘已满", m_strFileName);
    case endOfFile: return WithFileName("到达文件末尾", m_strFileName);
    default: return WithFileName("读写文件时发生错误", m_strFileName);
    }
}

int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case ETXTBSY:
    case EBUSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}
