"""QVHRCOMM's exported names are its interface, odd spellings included: exports_test.py <nm> <library>"""
import subprocess
import sys

EXCHANGES = "Connect Version BootVersion EditData ShowData DownLoad MemoryRead MemoryWrite TraceData Reset ModelSetting"
FRAMES = """MdmInitialize MdmOffHook MdmDial MdmInit MdmOnline MdmEscape BackSpace PassWord Version BootVersion
    DisConnect DwnLoadStart DwnLoadData DwnLoadEnd SysEdit SysEditData SysShow SysShowData Model Reset MemoryRead
    MemoryWrite Trace TraceData AliveCheck LengthErr ChkSamErr"""
OTHERS = """CClsCommunication ~CClsCommunication CommSetMainWnd CommWinHandleClear DemandDisConnect DemandStopShowData
    DemandStopTraceData CommSnedMdmOnHook CommRecvData CommRecvSysShowData CommMsgQueInit CommRetryCntCheck
    CommErrDisconnect CommTimmerThreadStart CommTimmerThreadEnd WaitTimmer SetDeviceRoot DeviceOpen ConncetionModem
    CommCheckStatus CommDiscconectDevice CommTimeOutRetry CommunicationInit CommunicationEnd GetCommTimeOut
    GetCommRetryMax GetCommRetryBT GetCommUsbOpenData GetCommRegData"""

names = [verb + exchange for verb in ("Demand", "Answer") for exchange in EXCHANGES.split()]
names += ["CommSend" + frame for frame in FRAMES.split()] + OTHERS.split()

nm, library = sys.argv[1:]
symbols = subprocess.check_output([nm, "--dynamic", "--demangle", "--defined-only", library], text=True)
missing = [name for name in names if f"CClsCommunication::{name}(" not in symbols]
if missing:
    sys.exit("Not exported: " + " ".join(missing))
