"""Local test service of Talvora Console: the service's side of the dispatch,
chat server and account web API protocols, on loopback only."""

from .service import Service, ServiceThread

__all__ = ["Service", "ServiceThread"]
