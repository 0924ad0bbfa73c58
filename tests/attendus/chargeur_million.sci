function [x,y]=%foncnum_charger()
  try
    _dossier=get_absolute_file_path("grand.sci");
    _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
  catch
    _dossier="";
    [_u,_t,_n]=file();
    _n=_n(:)';
    for _c=_n($:-1:1)
      _p=strindex(_c,["/","\"]);
      if _p<>[] then
        [_fd,_e]=mopen(part(_c,1:max(_p))+"grand.bin","rb");
        if _e==0 then
          mclose(_fd);
          _dossier=part(_c,1:max(_p));
          break;
        end
      end
    end
  end
  _chemin=_dossier+"grand.bin";
  [_fd,_e]=mopen(_chemin,"rb");
  if _e<>0 then
    error("foncnum : données introuvables : "+_chemin);
  end
  x=mget(2000000,"dl",_fd);
  _marque=mget(45,"uc",_fd);
  _i=fileinfo(_chemin);
  if _i(1)<>16000045 | or(_marque<>[ 1 0 0 0 255 255 255 255 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 103 114 97 110 100 46 115 99 105 9 0 0 0 102 111 110 99 110 117 109 49 ]) then
    mclose(_fd);
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  try
    mseek(0,_fd);
    _s=uint32([0 0]);
    _o=uint32(1);
    for _b=1:61
      _n=sum(mgeti(65536,"uil",_fd),"native");
      _s=_s+[_n _n*_o];
      _o=_o+uint32(2);
    end
    _n=sum(mgeti(2304,"uil",_fd),"native");
    _s=_s+[_n _n*_o];
  catch
    _s=[];
  end
  mclose(_fd);
  if or(_s<>[uint32(1) uint32(4294967295)]) then
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  y=x(1000001:$);
  x=x(1:1000000);
endfunction
try
  [x,y]=%foncnum_charger();
catch
  clear %foncnum_charger;
  error(lasterror());
end
clear %foncnum_charger;
plot2d(x,y);
