"""A headless LibreOffice Calc of the test's own, with barfont as its only add-in.

The office runs in a fresh profile, with HOME inside the same temporary
folder. With the legacy library, the profile's Add-ins path names a folder
holding only a copy of it, and the office runs under LC_ALL=C so that the host
converts the add-in's 8-bit buffers as Latin-1. Without it, the session can
install the extension into the profile, and a later session can start on the
same profile again. It listens on a pipe of its own. Every wait is bounded,
and the office is stopped (terminated through its desktop, killed if that does
not end it) whatever happens.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import uuid

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment, XProgressHandler

# The first start in a fresh profile builds caches; on a cold machine it can
# take much longer than later starts.
CONNECT_TIMEOUT_S = 180
STOP_TIMEOUT_S = 30
# Whatever the office is doing, it is killed once the session is this old, so
# that a hung call over the bridge cannot outlive ctest's own timeout.
SESSION_LIMIT_S = 270

ADDIN_FILE_NAME = "libbarfont.so"

_PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"
 xmlns:xs="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Paths/Paths/org.openoffice.Office.Paths:NamedPath['Addin']">
 <prop oor:name="UserPaths" oor:op="fuse"><value><it>{addin_url}</it></value></prop></item>
</oor:items>
"""



class _EndedEarly(RuntimeError):
    """soffice ended before it accepted a connection."""

class _Approve(unohelper.Base, XInteractionHandler):
    """Approves whatever the extension manager asks (a test's own profile)."""

    def handle(self, request):
        for continuation in request.getContinuations():
            if continuation.queryInterface(uno.getTypeByName(
                    "com.sun.star.task.XInteractionApprove")):
                continuation.select()
                return


class _Quiet(unohelper.Base, XProgressHandler):
    def push(self, status):
        pass

    def update(self, status):
        pass

    def pop(self):
        pass


class _CommandEnvironment(unohelper.Base, XCommandEnvironment):
    def getInteractionHandler(self):
        return _Approve()

    def getProgressHandler(self):
        return _Quiet()


def _property(name, value):
    prop = PropertyValue()
    prop.Name = name
    prop.Value = value
    return prop


class CalcSession:
    """`library`: the legacy add-in to load, or None for none. `locale`: the
    office's LC_ALL. `root`: the folder of an earlier session (its `root`,
    stopped with keep=True) whose profile this one starts on."""

    def __init__(self, soffice, library=None, locale="C", root=None, display=None):
        self._soffice = soffice
        # An X display to show the office on (the screen test's Xvfb), or
        # None for a headless one.
        self._display = display
        self._locale = locale
        self.root = root or tempfile.mkdtemp(prefix="barfont-calc-")
        self.addin_dir = os.path.join(self.root, "addin")
        self._profile = os.path.join(self.root, "profile")
        if root is None:
            os.makedirs(os.path.join(self._profile, "user"))
        if library is not None:
            os.mkdir(self.addin_dir)
            shutil.copy(library, os.path.join(self.addin_dir, ADDIN_FILE_NAME))
            self.addin_url = uno.systemPathToFileUrl(
                os.path.join(self.addin_dir, ADDIN_FILE_NAME))
            with open(os.path.join(self._profile, "user", "registrymodifications.xcu"),
                      "w", encoding="utf-8") as xcu:
                xcu.write(_PROFILE.format(addin_url=uno.systemPathToFileUrl(self.addin_dir)))
        self.log_path = os.path.join(self.root, f"soffice-{uuid.uuid4().hex[:8]}.log")
        self._process = None
        self._watchdog = None
        self.context = None
        self.desktop = None
        self.output = ""
        self.version = None

    def start(self):
        home = os.path.join(self.root, "home")
        os.makedirs(home, exist_ok=True)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("LC_", "XDG_")) and k not in ("LANG", "LANGUAGE")}
        env.update(LC_ALL=self._locale, LANG=self._locale, HOME=home)
        if self._display:
            env.update(DISPLAY=self._display, SAL_USE_VCLPLUGIN="x11")
        shown = [] if self._display else ["--headless", "--invisible"]
        # An office that dies before it accepts a connection (seen now and
        # then with 25.2 when many offices start at once) is started once
        # more; a second death fails the test.
        for attempt in (1, 2):
            pipe = self.pipe = "barfont-calc-" + uuid.uuid4().hex
            command = [self._soffice] + shown + ["--norestore", "--nologo",
                       "--nodefault", "--nolockcheck",
                       f"--accept=pipe,name={pipe};urp;",
                       "-env:UserInstallation=" + uno.systemPathToFileUrl(self._profile)]
            with open(self.log_path, "ab") as log:
                # A session of its own, so that the whole office (the script,
                # the splash and soffice.bin) can be killed as one group.
                self._process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                                 stdout=log, stderr=subprocess.STDOUT,
                                                 start_new_session=True)
            self._watchdog = threading.Timer(SESSION_LIMIT_S, self._kill)
            self._watchdog.daemon = True
            self._watchdog.start()
            try:
                self._connect(pipe)
                break
            except _EndedEarly:
                self._watchdog.cancel()
                if attempt == 2:
                    raise
                print("soffice ended before accepting a connection; starting it once more")
        self._check_version()

    def _connect(self, pipe):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext"
        deadline = time.monotonic() + CONNECT_TIMEOUT_S
        while True:
            try:
                self.context = resolver.resolve(url)
                break
            except Exception as error:  # NoConnectException until the pipe is up
                if self._process.poll() is not None:
                    raise _EndedEarly(f"soffice ended (status {self._process.returncode}) "
                                      f"before accepting a connection:\n{self.log()}")
                if time.monotonic() > deadline:
                    raise RuntimeError(f"no connection to soffice within "
                                       f"{CONNECT_TIMEOUT_S} s: {error}\n{self.log()}")
                time.sleep(0.25)
        self.desktop = self.create("com.sun.star.frame.Desktop")

    def _check_version(self):
        """Prints which office runs; when BARFONT_LIBREOFFICE_VERSION names a
        version (scripts/libreoffice-25's environment does), a different one
        is an error, not a silent run against another office."""
        provider = self.create("com.sun.star.configuration.ConfigurationProvider")
        product = provider.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationAccess",
            (_property("nodepath", "/org.openoffice.Setup/Product"),))
        self.version = product.getByName("ooSetupVersion")
        print(f"LibreOffice {product.getByName('ooSetupVersionAboutBox')} ({self._soffice})")
        wanted = os.environ.get("BARFONT_LIBREOFFICE_VERSION")
        if wanted and self.version != wanted:
            raise RuntimeError(f"expected LibreOffice {wanted}, but {self._soffice} "
                               f"is LibreOffice {self.version}")

    def create(self, service):
        return self.context.ServiceManager.createInstanceWithContext(service, self.context)

    def new_spreadsheet(self):
        return self.desktop.loadComponentFromURL(
            "private:factory/scalc", "_blank", 0, (_property("Hidden", True),))

    @classmethod
    def with_extension(cls, soffice, oxt, locale):
        """A session, not started yet, on a fresh profile that holds the
        extension `oxt`: one office installs it, and Calc lists an
        extension's functions from the next start on."""
        installer = cls(soffice, None, locale=locale)
        try:
            installer.start()
            installer.install_extension(oxt)
        finally:
            installer.stop(keep=True)
        return cls(soffice, None, locale=locale, root=installer.root)

    def install_extension(self, oxt):
        """Adds the .oxt to the profile through the running office's
        extension manager. Calc lists its functions from the next start on."""
        manager = self._extension_manager()
        url = uno.systemPathToFileUrl(os.path.abspath(oxt))
        try:
            manager.addExtension(url, (), "user", None, _CommandEnvironment())
        except Exception as error:  # DeploymentException
            # Seen once in a parallel test run: "An error occurred while
            # enabling: barfont.components", and never again on the same
            # files. A second refusal is the extension's fault and fails.
            print(f"the extension manager refused {oxt} once ({error}); adding it again")
            manager.addExtension(url, (), "user", None, _CommandEnvironment())

    def extension_identifiers(self):
        return [package.getIdentifier().Value
                for package in self._extension_manager().getDeployedExtensions(
                    "user", None, _CommandEnvironment())]

    def _extension_manager(self):
        return self.context.getValueByName(
            "/singletons/com.sun.star.deployment.ExtensionManager")

    def log(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode("latin-1")
        except OSError:
            return ""

    def _kill(self):
        if self._process is not None and self._process.poll() is None:
            try:
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def stop(self, keep=False):
        """Ends the office, keeps what it wrote in `output` and removes the
        temporary folder (unless `keep`, for a later session on the same
        profile); True when the office ended through its desktop within the
        timeout."""
        clean = False
        try:
            if self.desktop is not None:
                try:
                    self.desktop.terminate()
                except Exception:  # the bridge goes down as the office ends
                    pass
            if self._process is not None:
                try:
                    self._process.wait(timeout=STOP_TIMEOUT_S)
                    clean = True
                except subprocess.TimeoutExpired:
                    self._kill()
                    self._process.wait(timeout=STOP_TIMEOUT_S)
        finally:
            if self._watchdog is not None:
                self._watchdog.cancel()
            self._kill()
            self.output = self.log()
            if not keep:
                shutil.rmtree(self.root, ignore_errors=True)
        return clean
